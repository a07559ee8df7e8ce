#pragma once

#include "engine/canvas/canvas.h"
#include "framework/presentation/ui/ui_form_logic.h"
#include "game/garage/forms/event_trigger_listener.h"

/// The base of every form of the game: a canvas that fills its group, and is drawn above the forms
/// that were opened before it.
class CanvasForm : public Bastrel::UIFormLogic {
public:
    /// The sorting orders that one form has for the canvases inside it.
    static constexpr int DepthFactor = 100;

    int Depth() const { return m_CachedCanvas->sortingOrder; }

    /// The flag has no effect.
    void Close(bool isShutdown = false);
    /// Fades the form out, then closes it.
    engine::Routine CloseCo(float duration);

    /// After `delay` seconds of game time.
    void PlayUISound(int uiSoundId, float delay = 0);

    engine::Signal<> DepthChangedEvent;
    int OriginalDepth = 0;  ///< The sorting order that its template gave it.

protected:
    void OnInit(const std::any& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    /// An override calls this, which takes back every Wire.
    void OnClose(const std::any& userData) override;

    /// Until the form closes, a click on `button` calls a method of this form that takes nothing.
    template <class Form>
    void Wire(engine::Node& button, void (Form::*handler)()) {
        auto& listener = EventTriggerListener::Get(button);
        listener.onClick.Connect(
            this, [this, handler](engine::Node&) { (static_cast<Form*>(this)->*handler)(); });
        m_Wired.emplace_back(listener);
    }

    engine::Ref<engine::Canvas> m_CachedCanvas;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;

private:
    std::vector<engine::Ref<EventTriggerListener>> m_Wired;
};
