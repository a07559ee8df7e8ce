#include "framework/presentation/ui/ui_mod.h"

#include "engine/assets/template.h"
#include "engine/base/describe.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "framework/core/event/event_mod.h"
#include "framework/core/pool/object_pool_mod.h"
#include "framework/core/utility/vandor_extension.h"
#include "framework/presentation/instance_object.h"
#include "framework/resource/resource_mod.h"

namespace Bastrel {
namespace {

using engine::Node;
using VandorExtension::GetOrAddComponent;

bool IsValidAssetName(std::string_view assetName) {
    if (assetName.empty()) Log::Warning("UIForm asset name is invalid.");
    return !assetName.empty();
}

UIGroup* GroupOf(const UIForm* uiForm) {
    if (!uiForm)
        Log::Warning("UIForm is invalid.");
    else if (!uiForm->Group)
        Log::Warning("UIGroup is invalid.");
    return uiForm ? uiForm->Group.Get() : nullptr;
}

/// Ends a request that will give no form, so that the forms behind it do not wait for it.
void Withdraw(UIGroup* group, int uiFormId) {
    if (!group) return;
    group->RemoveOrderOpenFormId(uiFormId);
    if (group->CanOpenCachedForm()) group->OpenCachedForm();
}

UIForm& CreateUIForm(Node& uiFormGo, UIGroup& uiGroup) {
    PlaceAtOrigin(uiFormGo, uiGroup.GetNode());
    return GetOrAddComponent<UIForm>(uiFormGo);
}

}  // namespace

class UIMod::UIFormObject final : public InstanceObject {
public:
    UIFormObject(std::string name, const AssetPtr& asset, Node& uiFormGo)
        : InstanceObject(std::move(name), asset, uiFormGo) {
        if (!asset) Log::Error("UIForm asset is invalid.");
    }

private:
    void OnUnload(bool force) override {
        if (auto* form = Instance ? Instance->Get<UIForm>() : nullptr) form->OnUnload();
        InstanceObject::OnUnload(force);
    }
};

ENGINE_TYPE(UIMod::UIGroupInfo, void, _name, _depth);
ENGINE_TYPE(UIMod, ModBase, _uiCamera, _groupInfos);

void UIMod::OnInit() {
    _loadCallbacks = {{this, &UIMod::OnLoadSuccess},
                      {this, &UIMod::OnLoadFailure},
                      {this, &UIMod::OnLoadUpdate},
                      {this, &UIMod::OnLoadDependencyAsset}};
    _uiFormPool = Mod::ObjectPool->Create<UIFormObject>("UIForm Pool", false, true);
    if (!_uiCamera) {
        // With no camera at all, the groups lie directly over the screen.
        Node* holder = engine::Scene::FindTagged("UICamera");
        if (!holder) holder = engine::Scene::FindNode("UI Camera");
        if (holder) _uiCamera = GetOrAddComponent<engine::Camera>(*holder);
    }
    for (const auto& [name, depth] : _groupInfos) {
        if (name.empty()) continue;
        Node& node = Node::Create(engine::Format("UI Group - {0}", name), &GetNode());
        node.layer = engine::Layers::kUI;
        if (!AddUIGroup(&node.Add<UIGroup>(), name, depth))
            Log::Warning("Add UIGroup '{0}' failure.", name);
    }
}

void UIMod::OnTick(float elapseSeconds, float realElapseSeconds) {
    const Profiler::Sample sample("UIMod.OnTick");
    while (!_recycleQueue.empty()) {
        UIForm* form = _recycleQueue.front();
        _recycleQueue.pop_front();
        if (!form) continue;
        form->OnRecycle();
        _uiFormPool.Recycle(&form->GetNode());
        _uiFormPool.Unload();
    }
    for (size_t i = 0; i < _groups.size(); ++i) _groups[i]->Tick(elapseSeconds, realElapseSeconds);
}

void UIMod::OnExit() {
    // Unlike a close, this does not let the forms open that were waiting for these.
    for (const auto& [id, request] : std::exchange(_loadingUIForms, {}))
        _unloadingUIForms.insert(id);
    CloseLoadedUIForms();
    _groups.clear();
    _recycleQueue.clear();
}

UIGroup* UIMod::GetUIGroup(std::string_view groupName) const {
    if (groupName.empty()) Log::Warning("UIGroup name is invalid.");
    for (UIGroup* group : _groups)
        if (group->Name() == groupName) return group;
    return nullptr;
}

bool UIMod::AddUIGroup(UIGroup* group, const std::string& groupName, int groupDepth) {
    if (!group || groupName.empty()) {
        Log::Error(group ? "UIGroup name is invalid." : "UIGroup is invalid.");
        return false;
    }
    if (HasUIGroup(groupName)) return false;
    group->Init(groupName, groupDepth);
    _groups.push_back(group);
    return true;
}

std::vector<UIForm*> UIMod::LoadedUIForms() const {
    std::vector<UIForm*> all;
    for (const UIGroup* group : _groups)
        std::ranges::copy(group->UIForms(), std::back_inserter(all));
    return all;
}

UIForm* UIMod::GetUIForm(int uiFormId) const {
    for (const UIGroup* group : _groups)
        if (UIForm* form = group->GetUIForm(uiFormId)) return form;
    return nullptr;
}

UIForm* UIMod::GetUIForm(std::string_view assetName) const {
    if (!IsValidAssetName(assetName)) return nullptr;
    for (const UIGroup* group : _groups)
        if (UIForm* form = group->GetUIForm(assetName)) return form;
    return nullptr;
}

std::vector<UIForm*> UIMod::GetUIForms(std::string_view assetName) const {
    if (!IsValidAssetName(assetName)) return {};
    std::vector<UIForm*> forms = LoadedUIForms();
    std::erase_if(forms, [assetName](const UIForm* form) { return form->AssetName != assetName; });
    return forms;
}

std::vector<int> UIMod::LoadingUIFormIds() const {
    std::vector<int> ids;
    for (const auto& [id, request] : _loadingUIForms) ids.push_back(id);
    return ids;
}

int UIMod::GetLoadingUIFormId(std::string_view assetName) const {
    for (const auto& [id, request] : _loadingUIForms)
        if (request.AssetName == assetName) return id;
    return InvalidUIFormId;
}

int UIMod::OpenUIForm(const std::string& assetName, const std::string& groupName, bool pauseCovered,
                      bool hidden, const std::any& userData) {
    if (assetName.empty() || groupName.empty()) {
        Log::Warning(assetName.empty() ? "UI form asset name is invalid."
                                       : "UI group name is invalid.");
        return InvalidUIFormId;
    }
    UIGroup* group = GetUIGroup(groupName);
    if (!group) {
        Log::Warning("UIGroup '{0}' is not exist.", groupName);
        return InvalidUIFormId;
    }
    const int id = _nextUIFormId++;
    const UserDataEx open{{id, assetName, groupName, pauseCovered}, group, hidden, userData};
    group->AddOrderOpenFormId(id);
    if (const UIFormObject* pooled = _uiFormPool.Spawn(assetName)) {
        InternalOpenUIForm(open, *pooled->Instance, false, 0);
    } else {
        _loadingUIForms[id] = open.Request;
        Mod::Resource->LoadAsset(assetName, _loadCallbacks, open);
    }
    return id;
}

void UIMod::OnLoadSuccess(const std::string& assetName, const AssetPtr& asset, float duration,
                          const std::any& userData) {
    const auto& open = std::any_cast<const UserDataEx&>(userData);
    const int id = open.Request.UIFormId;
    _loadingUIForms.erase(id);
    if (_unloadingUIForms.erase(id) > 0) {
        Log::Info("Release UIForm '{0}' on loading success.", id);
        return Mod::Resource->UnloadAsset(asset);
    }
    const auto* stored = dynamic_cast<engine::Template*>(asset.get());
    if (!stored) {
        constexpr const char* kNoForm = "Can not create UIForm in handler.";
        Log::Error(kNoForm);
        Mod::Resource->UnloadAsset(asset);
        return OnLoadFailure(assetName, kNoForm, userData);
    }
    Node& instance = stored->Instantiate(&open.Group->GetNode());
    _uiFormPool.Register(std::make_unique<UIFormObject>(assetName, asset, instance));
    _uiFormPool.Spawn(&instance);
    InternalOpenUIForm(open, instance, true, duration);
}

void UIMod::OnLoadFailure(const std::string&, const std::string& message,
                          const std::any& userData) {
    const auto& open = std::any_cast<const UserDataEx&>(userData);
    const int id = open.Request.UIFormId;
    _loadingUIForms.erase(id);
    _unloadingUIForms.erase(id);
    Mod::Event->Fire(this, OpenFailureEventArgs::Make(open.Request, message, open.UserData));
    Withdraw(open.Group, id);
}

void UIMod::OnLoadUpdate(const std::string&, float progress, const std::any& userData) {
    const auto& open = std::any_cast<const UserDataEx&>(userData);
    Mod::Event->Fire(this, OpenUpdateEventArgs::Make(open.Request, progress, open.UserData));
}

void UIMod::OnLoadDependencyAsset(const std::string&, const std::string& dependencyAssetName,
                                  int loadedCount, int totalCount, const std::any& userData) {
    const auto& open = std::any_cast<const UserDataEx&>(userData);
    Mod::Event->Fire(this, OpenDependencyEventArgs::Make(open.Request, dependencyAssetName,
                                                         loadedCount, totalCount, open.UserData));
}

void UIMod::InternalOpenUIForm(const UserDataEx& open, Node& uiFormGo, bool isNew, float duration) {
    const OpenRequest& request = open.Request;
    UIGroup& group = *open.Group;
    try {
        UIForm& form = CreateUIForm(uiFormGo, group);
        form.OnInit(request.UIFormId, request.AssetName, &group, request.PauseCoveredUIForm, isNew,
                    open.Hidden, open.UserData);
        group.AddUIForm(form);
        group.Refresh();
        group.AddCacheOrderOpenFormData({&form, duration, open.UserData});
    } catch (const std::exception& failure) {
        ReportOpenFailure(request, failure, open.UserData);
        return Withdraw(&group, request.UIFormId);
    }
    if (group.CanOpenCachedForm()) group.OpenCachedForm();
}

// Logged as well, since most callers do not listen for failures.
void UIMod::ReportOpenFailure(const OpenRequest& request, const std::exception& failure,
                              const std::any& userData) {
    Log::Exception(failure);
    Mod::Event->Fire(this, OpenFailureEventArgs::Make(request, failure.what(), userData));
}

void UIMod::CloseUIForm(int uiFormId, const std::any& userData) {
    if (const auto loading = _loadingUIForms.extract(uiFormId)) {
        _unloadingUIForms.insert(uiFormId);
        return Withdraw(GetUIGroup(loading.mapped().GroupName), uiFormId);
    }
    UIForm* form = GetUIForm(uiFormId);
    if (!form) return Log::Warning("Can not find UIForm '{0}'.", uiFormId);
    CloseUIForm(form, userData);
}

void UIMod::CloseUIForm(UIForm* uiForm, const std::any& userData) {
    UIGroup* group = GroupOf(uiForm);
    if (!group || !group->RemoveUIForm(*uiForm)) return;
    uiForm->OnClose(userData);
    group->Refresh();
    _recycleQueue.push_back(uiForm);
    Mod::Event->Fire(this,
                     CloseCompleteEventArgs::Make(uiForm->Id, uiForm->AssetName, group, userData));
    if (group->CanOpenCachedForm()) group->OpenCachedForm();
}

void UIMod::CloseLoadedUIForms(const std::any& userData) {
    for (UIForm* form : LoadedUIForms())
        if (IsValidUIForm(form)) CloseUIForm(form, userData);
}

void UIMod::CloseLoadingUIForms() {
    for (const int id : LoadingUIFormIds())
        if (IsLoadingUIForm(id)) CloseUIForm(id);
}

void UIMod::Hidden(UIForm* uiForm, bool hidden) {
    if (UIGroup* group = GroupOf(uiForm)) group->Hidden(*uiForm, hidden);
}

void UIMod::RefocusUIForm(UIForm* uiForm, const std::any& userData) {
    UIGroup* group = GroupOf(uiForm);
    if (!group) return;
    group->RefocusUIForm(*uiForm);
    group->Refresh();
    uiForm->OnRefocus(userData);
}

void UIMod::SetUIFormLock(Node* uiFormGo, bool locked) {
    if (!uiFormGo) return Log::Warning("UIForm Instance is invalid.");
    _uiFormPool.SetLock(uiFormGo, locked);
}

}  // namespace Bastrel
