#pragma once

#include "engine/base/signal.h"
#include "engine/canvas/events/handlers.h"
#include "engine/scene/node.h"

/// Turns the pointer's events on a node into signals, each of which passes that node:
///
///     EventTriggerListener::Get(*m_BtnShop).onClick.Connect(this, &MenuForm::ShopOnClickHandler);
class EventTriggerListener final : public engine::Component,
                                   public engine::PressHandler,
                                   public engine::HoverHandler,
                                   public engine::SelectHandler {
public:
    using VoidDelegate = engine::Signal<engine::Node&>;

    /// The node's listener, which is added when it has none.
    static EventTriggerListener& Get(engine::Node& node);
    /// Only nodes can be listened to: throws std::logic_error.
    static EventTriggerListener& Get(const engine::Object& object);

    VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;

private:
    void OnClick(const engine::PointerEvent&) override { onClick.Emit(GetNode()); }
    void OnPointerDown(const engine::PointerEvent&) override { onDown.Emit(GetNode()); }
    void OnPointerEnter(const engine::PointerEvent&) override { onEnter.Emit(GetNode()); }
    void OnPointerExit(const engine::PointerEvent&) override { onExit.Emit(GetNode()); }
    void OnPointerUp(const engine::PointerEvent&) override { onUp.Emit(GetNode()); }
    void OnSelect() override { onSelect.Emit(GetNode()); }
    void OnUpdateSelected(engine::InputSource&) override { onUpdateSelect.Emit(GetNode()); }
};
