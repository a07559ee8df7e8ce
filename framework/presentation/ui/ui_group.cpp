#include "framework/presentation/ui/ui_group.h"

#include "engine/base/describe.h"
#include "engine/canvas/layout/layout_rect.h"
#include "framework/core/event/event_mod.h"
#include "framework/core/utility/vandor_extension.h"
#include "framework/presentation/ui/ui_mod.h"

namespace Bastrel {
namespace {

constexpr std::string_view kInvalidAssetName = "UIForm asset name is invalid.";
constexpr std::string_view kNotInStack = "Can not find UIFormInfo.";

}  // namespace

ENGINE_TYPE(UIGroup, engine::Component);

void UIGroup::OnCreate() {
    using VandorExtension::GetOrAddComponent;
    engine::LayoutRect::Of(GetNode()).Stretch();
    _cachedCanvas = GetOrAddComponent<engine::Canvas>(GetNode());
    _cachedCanvas->SetCamera(Mod::UI->UICamera());
    GetOrAddComponent<engine::CanvasScaler>(GetNode()).reference = {720, 1280};
    _cachedCanvas->overrideSorting = true;
    _cachedCanvas->sortingOrder = _depth * DepthFactor;
}

void UIGroup::Init(std::string name, int depth) {
    if (name.empty()) return Log::Error("UIGroup name is invalid.");
    _name = std::move(name);
    SetDepth(depth);
}

void UIGroup::SetDepth(int depth) {
    if (std::exchange(_depth, depth) == depth) return;
    _cachedCanvas->overrideSorting = true;
    _cachedCanvas->sortingOrder = depth * DepthFactor;
    Refresh();
}

void UIGroup::SetUICamera(engine::Camera* camera) {
    if (!camera) return;
    _cachedUICamera = camera;
    _cachedCanvas->SetCamera(camera);
}

UIForm* UIGroup::CurrentUIForm() const {
    return _uiFormInfos.empty() ? nullptr : _uiFormInfos.front().UIForm.Get();
}

std::vector<UIForm*> UIGroup::UIForms() const {
    std::vector<UIForm*> forms;
    for (const UIFormInfo& info : _uiFormInfos)
        if (info.UIForm) forms.push_back(info.UIForm);
    return forms;
}

UIForm* UIGroup::GetUIForm(int uiFormId) const {
    for (const UIFormInfo& info : _uiFormInfos)
        if (info.UIForm && info.UIForm->Id == uiFormId) return info.UIForm;
    return nullptr;
}

UIForm* UIGroup::GetUIForm(std::string_view assetName) const {
    if (assetName.empty()) {
        Log::Error(kInvalidAssetName);
        return nullptr;
    }
    for (const UIFormInfo& info : _uiFormInfos)
        if (info.UIForm && info.UIForm->AssetName == assetName) return info.UIForm;
    return nullptr;
}

std::vector<UIForm*> UIGroup::GetUIForms(std::string_view assetName) const {
    if (assetName.empty()) {
        Log::Warning(kInvalidAssetName);
        return {};
    }
    std::vector<UIForm*> forms = UIForms();
    std::erase_if(forms, [assetName](const UIForm* form) { return form->AssetName != assetName; });
    return forms;
}

UIGroup::UIFormInfo* UIGroup::TryGetUIFormInfo(const UIForm* uiForm) {
    for (UIFormInfo& info : _uiFormInfos)
        if (uiForm && info.UIForm == uiForm) return &info;
    return nullptr;
}

void UIGroup::Change(UIForm& uiForm, bool UIFormInfo::*flag, bool value, void (UIForm::*call)()) {
    UIFormInfo* info = TryGetUIFormInfo(&uiForm);
    if (info && std::exchange(info->*flag, value) != value) (uiForm.*call)();
}

void UIGroup::Tick(float elapseSeconds, float realElapseSeconds) {
    const Profiler::Sample sample("UIMod.UIGroup.Tick");
    _ticking.clear();
    for (const UIFormInfo& info : _uiFormInfos) _ticking.push_back(info.UIForm);
    for (UIForm* form : _ticking)
        if (const UIFormInfo* info = TryGetUIFormInfo(form); info && !info->Paused)
            form->OnTick(elapseSeconds, realElapseSeconds);
}

void UIGroup::AddUIForm(UIForm& uiForm) {
    const auto place = std::ranges::find_if(_uiFormInfos, [&](const UIFormInfo& info) {
        return !info.UIForm || info.UIForm->Id <= uiForm.Id;
    });
    _uiFormInfos.insert(place, {&uiForm});
}

bool UIGroup::RemoveUIForm(UIForm& uiForm) {
    const UIFormInfo* found = TryGetUIFormInfo(&uiForm);
    if (!found) {
        Log::Warning("Can not find UIFormInfo for id '{0}', UIForm asset name is '{1}'.", uiForm.Id,
                     uiForm.AssetName);
        return false;
    }
    Change(uiForm, &UIFormInfo::Covered, true, &UIForm::OnCover);
    Change(uiForm, &UIFormInfo::Paused, true, &UIForm::OnPause);
    RemoveOrderOpenFormId(uiForm.Id);
    return std::erase_if(_uiFormInfos,
                         [&](const UIFormInfo& info) { return info.UIForm == &uiForm; }) > 0;
}

void UIGroup::RefocusUIForm(UIForm& uiForm) {
    UIFormInfo* info = TryGetUIFormInfo(&uiForm);
    if (!info) return Log::Warning(kNotInStack);
    std::rotate(_uiFormInfos.data(), info, info + 1);
}

void UIGroup::Hidden(UIForm& uiForm, bool hidden) {
    if (!TryGetUIFormInfo(&uiForm)) return Log::Warning(kNotInStack);
    uiForm.Active(!hidden);
}

void UIGroup::Refresh() {
    // A form that changes the stack refreshes it, and that inner pass leaves nothing for this one.
    const int pass = ++_refreshCount;
    const std::vector<UIForm*> forms = UIForms();
    int depth = static_cast<int>(forms.size());
    bool pause = false;
    for (UIForm* form : forms) {
        const auto change = [&](bool UIFormInfo::*flag, bool value, void (UIForm::*call)()) {
            if (pass == _refreshCount) Change(*form, flag, value, call);
        };
        if (pass != _refreshCount) return;
        form->OnDepthChanged(_depth, depth--);
        if (!pause) change(&UIFormInfo::Paused, false, &UIForm::OnResume);
        if (form == forms.front())
            change(&UIFormInfo::Covered, false, &UIForm::OnReveal);
        else
            change(&UIFormInfo::Covered, true, &UIForm::OnCover);
        if (pause) change(&UIFormInfo::Paused, true, &UIForm::OnPause);
        pause = pause || form->PauseCovered;
    }
}

void UIGroup::RemoveOrderOpenFormId(int formId) {
    std::erase(_orderOpenFormList, formId);
    std::erase_if(_cacheWillOrderOpenFormDatas, [formId](const UIFormOpenCacheData& data) {
        return !data.Form || data.Form->Id == formId;
    });
}

void UIGroup::AddCacheOrderOpenFormData(UIFormOpenCacheData data) {
    // It may have been closed already, from one of the calls that placed it.
    if (TryGetUIFormInfo(data.Form)) _cacheWillOrderOpenFormDatas.push_back(std::move(data));
}

bool UIGroup::HadOrderForm(const UIForm& uiForm) const {
    return !_orderOpenFormList.empty() && _orderOpenFormList.front() != uiForm.Id;
}

bool UIGroup::CanOpenCachedForm() const {
    return std::ranges::any_of(
        _cacheWillOrderOpenFormDatas,
        [this](const UIFormOpenCacheData& data) { return data.Form && !HadOrderForm(*data.Form); });
}

void UIGroup::OpenCachedForm() {
    while (!_cacheWillOrderOpenFormDatas.empty()) {
        const auto [form, duration, userData] = _cacheWillOrderOpenFormDatas.front();
        _cacheWillOrderOpenFormDatas.pop_front();
        if (!form) continue;
        RemoveOrderOpenFormId(form->Id);
        try {
            form->OnOpen(userData);
            Mod::Event->Fire(this, UIMod::OpenSuccessEventArgs::Make(form, duration, userData));
        } catch (const std::exception& failure) {
            Mod::UI->ReportOpenFailure({form->Id, form->AssetName, _name, form->PauseCovered},
                                       failure, userData);
        }
    }
}

}  // namespace Bastrel
