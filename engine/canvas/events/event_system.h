#pragma once

#include "engine/canvas/events/handlers.h"
#include "engine/canvas/events/input_source.h"
#include "engine/scene/node.h"

namespace engine {

/// Turns the pointer into the events of handlers.h, for the EventSystem on its node.
class InputModule : public Component {
public:
    /// Its override if it has one, else the plain input.
    InputSource& Source() { return inputOverride ? *inputOverride : m_PlainInput; }

    /// Reads this frame's input and sends its events.
    void Process();

    /// Ends a press, drag, hover and selection that are under way, without a click.
    void Cancel();

    Ref<InputSource> inputOverride;

private:
    void Press(Node* hit);
    void Drag();
    void Release(Node* hit);
    void Hover(Node* hit);
    void Select(Node* node);

    InputSource m_PlainInput;
    PointerEvent m_Event;
    bool m_Held = false;
    bool m_Dragging = false;
    Ref<Node> m_Pressed;
    Ref<Node> m_Dragged;
    Ref<Node> m_Hovered;
    Ref<Node> m_Selected;
};

/// Delivers input to the canvases, before the frame's other updates. Of several that run, only the
/// one that has run longest works, and it serves every canvas, so no event comes twice.
/// A node without an InputModule gets a plain one.
class EventSystem final : public Component {
public:
    /// The one that works now; null when none runs.
    static EventSystem* Current();

    /// The node that a press on `hit` would go to; null when nothing would take it.
    static Node* PressTarget(Node* hit);

    int ExecutionOrder() const override { return -1000; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnDisable() override;

    Ref<InputModule> m_Module;
};

}  // namespace engine
