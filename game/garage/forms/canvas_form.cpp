/*
 * Gives a form its own canvas, places it in the drawing order and takes it down again. OnInit
 * finds or adds the canvas parts and notes the template's sorting order, from which OnDepthChanged
 * later works out every new one. Clicks connected through Wire last until OnClose.
 */
#include "game/garage/forms/canvas_form.h"

#include "engine/base/describe.h"
#include "engine/canvas/events/raycaster.h"
#include "framework/core/utility/vandor_extension.h"
#include "game/data/assets/sound_extension.h"
#include "game/garage/forms/ui_extension.h"

ENGINE_TYPE(CanvasForm, Bastrel::UIFormLogic);

void CanvasForm::OnInit(const std::any& userData) {
    using Bastrel::VandorExtension::GetOrAddComponent;
    UIFormLogic::OnInit(userData);
    m_CachedCanvas = GetOrAddComponent<engine::Canvas>(GetNode());
    m_CachedCanvas->overrideSorting = true;
    // Read before OnDepthChanged first moves the sorting order, which would otherwise be counted
    // in twice.
    OriginalDepth = m_CachedCanvas->sortingOrder;
    m_CanvasGroup = GetOrAddComponent<engine::CanvasGroup>(GetNode());
    engine::LayoutRect::Of(GetNode()).Stretch();
    GetOrAddComponent<engine::Raycaster>(GetNode());
}

void CanvasForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    // The distance from the present order to the new one, taken before the loop changes Depth().
    // In a group of depth 0, a form at place 2 with original order 5 that stands at 105 goes to
    // 205: the shift is 100, and a canvas inside it at 107 keeps its lead at 207.
    const int shift = uiGroupDepth * Bastrel::UIGroup::DepthFactor + depthInUIGroup * DepthFactor +
                      OriginalDepth - Depth();
    for (auto* canvas : GetNode().GetAllInChildren<engine::Canvas>(engine::Node::Search::All))
        canvas->sortingOrder += shift;
    DepthChangedEvent.Emit();
}

void CanvasForm::OnClose(const std::any& userData) {
    // The list is emptied before the walk, and a listener whose node is gone by now is skipped.
    for (EventTriggerListener* listener : std::exchange(m_Wired, {}))
        if (listener) listener->onClick.DisconnectAll(this);
    UIFormLogic::OnClose(userData);
}

void CanvasForm::Close(bool) { UIExtension::CloseUIForm(*this); }

engine::Routine CanvasForm::CloseCo(float duration) {
    co_await UIExtension::FadeToAlpha(m_CanvasGroup, 0, duration);
    Close();
}

void CanvasForm::PlayUISound(int uiSoundId, float delay) {
    if (delay > 0)
        CallLater(delay, [uiSoundId] { SoundExtension::PlayUISound(uiSoundId); });
    else
        SoundExtension::PlayUISound(uiSoundId);
}
