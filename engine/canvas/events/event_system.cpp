#include "engine/canvas/events/event_system.h"

#include "engine/base/console.h"
#include "engine/base/screen.h"
#include "engine/canvas/events/raycaster.h"
#include "engine/render/running.h"

namespace engine {
namespace {

/// How far a press may wander and still be a click, as a part of the screen's width.
constexpr float kDragThreshold = 12.0f / 720;

template <class Handler>
Handler* AsRunning(Component& component) {
    return component.IsRunning() && !component.IsDestroyed() ? dynamic_cast<Handler*>(&component)
                                                             : nullptr;
}

template <class Handler>
Node* NearestWith(Node* node) {
    for (; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (AsRunning<Handler>(*component)) return node;
    return nullptr;
}

/// A handler may add components, so they are counted anew in each round.
template <class Handler, class... Parameters, class... Arguments>
void Tell(Node* node, void (Handler::*method)(Parameters...), Arguments&... arguments) {
    for (size_t i = 0; node && i < node->Components().size(); ++i)
        if (Handler* handler = AsRunning<Handler>(*node->Components()[i]))
            Guarded([&] { (handler->*method)(arguments...); });
}

struct PointerState {
    Vec2 position{};
    bool wentDown = false;
    bool wentUp = false;
    bool held = false;
};

std::optional<PointerState> ReadPointer(const InputSource& source) {
    if (source.TouchCount() > 0) {
        const Touch touch = source.TouchAt(0);
        const bool ended = touch.phase == TouchPhase::Ended;
        return PointerState{touch.position, touch.phase == TouchPhase::Began, ended, !ended};
    }
    if (!source.MousePresent()) return std::nullopt;
    return PointerState{source.MousePosition(), source.MouseWentDown(0), source.MouseWentUp(0),
                        source.MouseHeld(0)};
}

}  // namespace

ENGINE_TYPE(InputModule, Component);
ENGINE_TYPE(EventSystem, Component);

void InputModule::Process() {
    InputSource& source = Source();
    const std::optional<PointerState> pointer = ReadPointer(source);
    if (!pointer) return Cancel();

    Tell(m_Selected, &SelectHandler::OnUpdateSelected, source);

    m_Event.delta = pointer->wentDown ? Vec2{} : pointer->position - m_Event.position;
    m_Event.position = pointer->position;
    m_Event.wheel = source.WheelDelta();
    const bool moved = m_Event.delta != Vec2{}, wheeled = m_Event.wheel != Vec2{};
    const bool released = m_Held && !pointer->held;
    if (!moved && !wheeled && !released && !pointer->wentDown) return;

    Node* hit = Raycaster::TopHit(m_Event).node;
    Hover(hit);
    if (pointer->wentDown) Press(hit);
    if (m_Held && moved) Drag();
    if (released) Release(pointer->wentUp ? hit : nullptr);
    if (wheeled) Tell(NearestWith<WheelHandler>(hit), &WheelHandler::OnWheel, m_Event);
}

void InputModule::Cancel() {
    Release(nullptr);
    Hover(nullptr);
    Select(nullptr);
}

void InputModule::Press(Node* hit) {
    Release(nullptr);
    m_Held = true;
    m_Event.pressPosition = m_Event.position;
    m_Pressed = NearestWith<PressHandler>(hit);
    m_Dragged = NearestWith<DragHandler>(hit);
    Select(NearestWith<SelectHandler>(hit));
    Tell(m_Pressed, &PressHandler::OnPointerDown, m_Event);
    Tell(m_Dragged, &DragHandler::OnGrab, m_Event);
}

void InputModule::Drag() {
    if (!m_Dragged) return;
    if (!m_Dragging) {
        const float distance = glm::distance(m_Event.position, m_Event.pressPosition);
        if (distance < kDragThreshold * Screen::Size().x) return;
        m_Dragging = true;
        if (m_Pressed != m_Dragged)
            Tell(std::exchange(m_Pressed, nullptr), &PressHandler::OnPointerUp, m_Event);
        Tell(m_Dragged, &DragHandler::OnBeginDrag, m_Event);
    }
    Tell(m_Dragged, &DragHandler::OnDrag, m_Event);
}

void InputModule::Release(Node* hit) {
    // A handler may switch this module off, which comes back here.
    Node* pressed = std::exchange(m_Pressed, nullptr);
    Node* dragged = std::exchange(m_Dragged, nullptr);
    const bool wasDragging = std::exchange(m_Dragging, false);
    const bool clicks = !wasDragging && pressed == NearestWith<PressHandler>(hit);
    m_Held = false;

    Tell(pressed, &PressHandler::OnPointerUp, m_Event);
    if (clicks) Tell(pressed, &PressHandler::OnClick, m_Event);
    if (wasDragging) Tell(dragged, &DragHandler::OnEndDrag, m_Event);
}

void InputModule::Hover(Node* hit) {
    Node* hovered = NearestWith<HoverHandler>(hit);
    if (hovered == m_Hovered) return;
    Tell(std::exchange(m_Hovered, hovered), &HoverHandler::OnPointerExit, m_Event);
    Tell(hovered, &HoverHandler::OnPointerEnter, m_Event);
}

void InputModule::Select(Node* node) {
    if (node == m_Selected) return;
    Tell(std::exchange(m_Selected, node), &SelectHandler::OnDeselect);
    Tell(node, &SelectHandler::OnSelect);
}

EventSystem* EventSystem::Current() {
    const auto running = Running<EventSystem>::All();
    return running.empty() ? nullptr : running.front();
}

Node* EventSystem::PressTarget(Node* hit) { return NearestWith<PressHandler>(hit); }

void EventSystem::OnEnable() { Running<EventSystem>::Add(this); }

void EventSystem::OnStart() {
    m_Module = GetNode().Get<InputModule>();
    if (!m_Module) m_Module = GetNode().Add<InputModule>();
}

void EventSystem::OnUpdate() {
    if (Current() == this && m_Module && m_Module->IsRunning()) m_Module->Process();
}

void EventSystem::OnPause(bool paused) {
    if (paused && m_Module) m_Module->Cancel();
}

void EventSystem::OnDisable() {
    Running<EventSystem>::Remove(this);
    if (m_Module) m_Module->Cancel();
}

}  // namespace engine
