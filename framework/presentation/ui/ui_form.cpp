#include "framework/presentation/ui/ui_form.h"

#include "engine/base/describe.h"
#include "framework/core/log.h"
#include "framework/core/profiler.h"
#include "framework/presentation/ui/ui_group.h"

namespace Bastrel {

ENGINE_TYPE(UIForm, engine::Component);

void UIForm::OnInit(int id, std::string assetName, UIGroup* group, bool pauseCovered, bool isNew,
                    bool hidden, const std::any& userData) {
    Id = id;
    AssetName = std::move(assetName);
    if (isNew) Group = group;
    if (Group != group) return Log::Error("UIGroup is inconsistent for non-new-instance UI form.");
    PauseCovered = pauseCovered;
    DepthInGroup = 0;
    Active(!hidden);
    if (!isNew) return;
    Logic = GetNode().Get<UIFormLogic>();
    if (!Logic) return Log::Error("Can not get UIForm logic.");
    Logic->OnInit(userData);
}

void UIForm::OnOpen(const std::any& userData) {
    if (Logic) Logic->OnOpen(userData);
}

void UIForm::OnClose(const std::any& userData) {
    if (Logic) Logic->OnClose(userData);
    Active(false);
}

void UIForm::OnPause() {
    if (Logic) Logic->OnPause();
    Active(false);
}

void UIForm::OnResume() {
    if (Logic) Logic->OnResume();
    Active(true);
}

void UIForm::OnCover() {
    if (Logic) Logic->OnCover();
}

void UIForm::OnReveal() {
    if (Logic) Logic->OnReveal();
}

void UIForm::OnRefocus(const std::any& userData) {
    if (Logic) Logic->OnRefocus(userData);
}

void UIForm::OnTick(float elapseSeconds, float realElapseSeconds) {
    const Profiler::Sample sample("UIMod.UIForm.OnTick");
    if (Logic) Logic->OnTick(elapseSeconds, realElapseSeconds);
}

void UIForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    DepthInGroup = depthInUIGroup;
    if (Logic) Logic->OnDepthChanged(uiGroupDepth, depthInUIGroup);
}

void UIForm::OnUnload() {
    if (Logic) Logic->OnUnload();
}

void UIForm::OnRecycle() {
    Id = -1;
    DepthInGroup = 0;
    PauseCovered = true;
}

}  // namespace Bastrel
