#pragma once

#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/input_source.h"

namespace Bastrel {

/// The engine's input behind a switch. While that is off, the interface sees no input at all.
class UIInput final : public engine::InputSource {
public:
    std::string_view Composition() const override;
    engine::CompositionMode GetCompositionMode() const override;
    void SetCompositionMode(engine::CompositionMode mode) override;
    engine::Vec2 CompositionCursor() const override;
    bool MousePresent() const override;
    bool MouseWentDown(int button) const override;
    bool MouseWentUp(int button) const override;
    bool MouseHeld(int button) const override;
    engine::Vec2 MousePosition() const override;
    engine::Vec2 WheelDelta() const override;
    int TouchCount() const override;
    engine::Touch TouchAt(int index) const override;
    float Axis(std::string_view name) const override;
    bool ActionWentDown(std::string_view name) const override;

    bool EnableInput = true;

private:
    template <class T>
    T Gate(T answer, T neutral = {}) const {
        return EnableInput ? answer : neutral;
    }
};

/// The input module of the launch scene, which reads through a UIInput.
class UIInputModule final : public engine::InputModule {
public:
    /// The one that the module started last installed.
    static engine::Ref<Bastrel::UIInput>& UIInput;

private:
    void OnStart() override;
};

}  // namespace Bastrel
