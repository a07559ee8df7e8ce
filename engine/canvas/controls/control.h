#pragma once

#include "engine/base/signal.h"
#include "engine/canvas/events/handlers.h"
#include "engine/canvas/graphics/branch_effect.h"

namespace engine {

/// Something to press. Its branch sinks under the pointer and springs back, and is dimmed while it
/// is not interactable; only the picture changes, so animations of the node are not disturbed.
/// It takes the pointer in its whole rectangle, with or without an image.
class Control : public BranchEffect, public PressHandler {
public:
    static void Describe(TypeBuilder<Control>& type);

    void Apply(BranchPaint& paint) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool interactable = true;
    bool sinks = true;

protected:
    void OnCreate() override;
    void OnDisable() override { m_Held = false; }

private:
    /// 0 at rest and 1 when down; a little below 0 as it springs back.
    float Depth() const;

    bool m_Held = false;
    double m_ChangedAt = -1;
};

class Button final : public Control {
public:
    static void Describe(TypeBuilder<Button>& type);

    void OnClick(const PointerEvent& event) override;

    Signal<> onClick;

    /// A message that a click also sends (Component::OnMessage), so that a template can wire the
    /// button: to the node `to`, or else to the nearest from here up that knows it.
    std::string send;
    Ref<Node> to;
};

/// A switch that a click turns over.
class Toggle final : public Control {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return m_On; }
    void SetOn(bool on);

    void OnClick(const PointerEvent& event) override;

    Signal<bool> onValueChanged;
    std::vector<Ref<Node>> shows;  ///< Active exactly while it is on.
    std::vector<Ref<Node>> hides;  ///< Active exactly while it is off.
    /// One of a row of tabs: turning it on turns its siblings off, and no click turns it off.
    bool exclusive = false;

private:
    void OnStart() override { ShowState(); }
    void ShowState();

    bool m_On = false;
};

}  // namespace engine
