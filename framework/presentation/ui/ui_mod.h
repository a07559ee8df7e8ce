#pragma once

#include <map>
#include <set>

#include "framework/core/event/payload.h"
#include "framework/core/pool/object_pool.h"
#include "framework/presentation/ui/ui_group.h"
#include "framework/resource/loading/load_callbacks.h"

namespace Bastrel {

/// Opens forms into groups. A closed form's node is destroyed at the next tick unless it is locked
/// for reuse. A bad argument is logged and gives -1, false, null or nothing.
class UIMod final : public ModBase {
public:
    static constexpr int InvalidUIFormId = -1;

    struct UIGroupInfo {
        static void Describe(engine::TypeBuilder<UIGroupInfo>& type);

        std::string _name;
        int _depth = 0;
    };

    // The events. UserData is always the caller's own.

    struct OpenRequest {
        int UIFormId = InvalidUIFormId;
        std::string AssetName;
        std::string GroupName;
        bool PauseCoveredUIForm = false;
    };
    struct OpenSuccess {
        engine::Ref<Bastrel::UIForm> UIForm;
        float Duration = 0;
        std::any UserData;
    };
    struct OpenFailure : OpenRequest {
        std::string Message;
        std::any UserData;
    };
    struct OpenUpdate : OpenRequest {
        float Progress = 0;
        std::any UserData;
    };
    struct OpenDependency : OpenRequest {
        std::string DependencyAssetName;
        int LoadedCount = 0;
        int TotalCount = 0;
        std::any UserData;
    };
    struct CloseComplete {
        int UIFormId = InvalidUIFormId;
        std::string AssetName;
        engine::Ref<UIGroup> Group;
        std::any UserData;
    };
    using OpenSuccessEventArgs = Payload<OpenSuccess>;  ///< Sent by the form's group.
    using OpenFailureEventArgs = Payload<OpenFailure>;
    using OpenUpdateEventArgs = Payload<OpenUpdate>;
    using OpenDependencyEventArgs = Payload<OpenDependency>;
    using CloseCompleteEventArgs = Payload<CloseComplete>;

    static void Describe(engine::TypeBuilder<UIMod>& type);

    engine::Camera* UICamera() const { return _uiCamera; }
    void SetUICamera(engine::Camera* camera) { _uiCamera = camera; }

    int UIGroupCount() const { return static_cast<int>(_groups.size()); }
    std::vector<UIGroup*> UIGroups() const { return {_groups.begin(), _groups.end()}; }
    bool HasUIGroup(std::string_view groupName) const { return GetUIGroup(groupName) != nullptr; }
    UIGroup* GetUIGroup(std::string_view groupName) const;

    /// False, without a message, when the name is taken.
    bool AddUIGroup(UIGroup* group, const std::string& groupName, int groupDepth);

    // These go group by group, each from its top.
    std::vector<UIForm*> LoadedUIForms() const;
    bool HasUIForm(int uiFormId) const { return GetUIForm(uiFormId) != nullptr; }
    bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }
    UIForm* GetUIForm(int uiFormId) const;
    UIForm* GetUIForm(std::string_view assetName) const;
    std::vector<UIForm*> GetUIForms(std::string_view assetName) const;
    bool IsValidUIForm(const UIForm* uiForm) const { return uiForm && HasUIForm(uiForm->Id); }

    std::vector<int> LoadingUIFormIds() const;
    bool IsLoadingUIForm(int uiFormId) const { return _loadingUIForms.contains(uiFormId); }

    /// The oldest request for that asset that is still loading; -1 when there is none.
    int GetLoadingUIFormId(std::string_view assetName) const;

    /// Returns the new form's id at once. An asset that is open already gets a second instance.
    int OpenUIForm(const std::string& assetName, const std::string& groupName, bool pauseCovered,
                   bool hidden, const std::any& userData);
    int OpenUIForm(const std::string& assetName, const std::string& groupName, bool hidden,
                   const std::any& userData) {
        return OpenUIForm(assetName, groupName, false, hidden, userData);
    }
    int OpenUIForm(const std::string& assetName, const std::string& groupName,
                   const std::any& userData = {}) {
        return OpenUIForm(assetName, groupName, false, false, userData);
    }

    /// One that is still loading never opens.
    void CloseUIForm(int uiFormId, const std::any& userData = {});
    void CloseUIForm(UIForm* uiForm, const std::any& userData = {});
    void CloseLoadedUIForms(const std::any& userData = {});
    void CloseLoadingUIForms();

    /// Switches an open form's node, and nothing else.
    void Hidden(UIForm* uiForm, bool hidden);
    void RefocusUIForm(UIForm* uiForm, const std::any& userData = {});
    void SetUIFormLock(engine::Node* uiFormGo, bool locked);

private:
    friend class UIGroup;
    class UIFormObject;

    /// An open request on its way through the resource module.
    struct UserDataEx {
        OpenRequest Request;
        engine::Ref<UIGroup> Group;
        bool Hidden = false;
        std::any UserData;
    };

    void OnCreate() override { Mod::UI.Claim(*this); }
    void OnInit() override;
    void OnTick(float elapseSeconds, float realElapseSeconds) override;
    void OnExit() override;

    void OnLoadSuccess(const std::string& assetName, const AssetPtr& asset, float duration,
                       const std::any& userData);
    void OnLoadFailure(const std::string& assetName, const std::string& message,
                       const std::any& userData);
    void OnLoadUpdate(const std::string& assetName, float progress, const std::any& userData);
    void OnLoadDependencyAsset(const std::string& assetName, const std::string& dependencyAssetName,
                               int loadedCount, int totalCount, const std::any& userData);

    void InternalOpenUIForm(const UserDataEx& open, engine::Node& uiFormGo, bool isNew,
                            float duration);
    void ReportOpenFailure(const OpenRequest& request, const std::exception& failure,
                           const std::any& userData);

    engine::Ref<engine::Camera> _uiCamera;
    std::vector<UIGroupInfo> _groupInfos;

    std::vector<engine::Ref<UIGroup>> _groups;
    std::map<int, OpenRequest> _loadingUIForms;
    std::set<int> _unloadingUIForms;  ///< Closed while loading.
    std::deque<engine::Ref<UIForm>> _recycleQueue;
    AssetLoadCallbacks _loadCallbacks;
    ObjectPool<UIFormObject> _uiFormPool;
    int _nextUIFormId = 0;
};

}  // namespace Bastrel
