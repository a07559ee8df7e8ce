#pragma once

#include <deque>

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "framework/presentation/ui/ui_form.h"

namespace Bastrel {

/// One layer of the screen: a canvas with a stack of forms. The top form is revealed and the others
/// are covered; those below a form that pauses covered forms are paused too. Forms may open and
/// close others from any of their calls. The commands are for UIMod.
class UIGroup final : public engine::Component {
public:
    static constexpr int DepthFactor = 10000;

    void Init(std::string name, int depth);

    const std::string& Name() const { return _name; }

    /// Higher groups are drawn above lower ones.
    int Depth() const { return _depth; }
    void SetDepth(int depth);

    engine::Camera* UICamera() const { return _cachedUICamera; }
    void SetUICamera(engine::Camera* camera);

    // All of these search from the top. An empty asset name is logged, and finds nothing.
    int UIFormCount() const { return static_cast<int>(_uiFormInfos.size()); }
    UIForm* CurrentUIForm() const;
    std::vector<UIForm*> UIForms() const;
    bool HasUIForm(int uiFormId) const { return GetUIForm(uiFormId) != nullptr; }
    bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }
    UIForm* GetUIForm(int uiFormId) const;
    UIForm* GetUIForm(std::string_view assetName) const;
    std::vector<UIForm*> GetUIForms(std::string_view assetName) const;

    void Tick(float elapseSeconds, float realElapseSeconds);
    void AddUIForm(UIForm& uiForm);

    /// Covers and pauses it first. Warns and gives false when it is not in the stack.
    bool RemoveUIForm(UIForm& uiForm);
    void RefocusUIForm(UIForm& uiForm);
    void Hidden(UIForm& uiForm, bool hidden);

    /// Gives every form its depth, and covers, reveals, pauses and resumes as the stack demands.
    void Refresh();

    // Forms open in the order they were made, once the newest request of the group has its form.

    void AddOrderOpenFormId(int formId) { _orderOpenFormList.push_front(formId); }

    /// The request is over: its form opens now, or never will.
    void RemoveOrderOpenFormId(int formId);
    void AddCacheOrderOpenFormData(UIFormOpenCacheData data);

    /// True while a newer request is waiting for its form.
    bool HadOrderForm(const UIForm& uiForm) const;

    /// True when forms are waiting to open, and no longer for a newer request.
    bool CanOpenCachedForm() const;

    /// A form whose opening throws is reported as a failure, and the others still open.
    void OpenCachedForm();

private:
    struct UIFormInfo {
        engine::Ref<Bastrel::UIForm> UIForm;
        bool Paused = false;
        bool Covered = true;
    };

    void OnCreate() override;

    /// Valid only until the next call to a form.
    UIFormInfo* TryGetUIFormInfo(const UIForm* uiForm);

    /// Sets one of the form's flags, and makes `call` if that changed it.
    void Change(UIForm& uiForm, bool UIFormInfo::*flag, bool value, void (UIForm::*call)());

    std::string _name;
    int _depth = 0;
    std::vector<UIFormInfo> _uiFormInfos;  ///< The top first.
    int _refreshCount = 0;
    std::vector<engine::Ref<UIForm>> _ticking;
    engine::Ref<engine::Camera> _cachedUICamera;
    engine::Ref<engine::Canvas> _cachedCanvas;
    std::deque<int> _orderOpenFormList;  ///< The newest first.
    std::deque<UIFormOpenCacheData> _cacheWillOrderOpenFormDatas;
};

}  // namespace Bastrel
