#pragma once

#include "framework/presentation/ui/ui_form_logic.h"

namespace Bastrel {

class UIGroup;

/// The framework's side of a form: its identity and its place in a group. It passes each call on
/// to the form's logic, if there is one, and switches the node where the call asks for that.
class UIForm final : public engine::Component {
public:
    void OnInit(int id, std::string assetName, UIGroup* group, bool pauseCovered, bool isNew,
                bool hidden, const std::any& userData);
    void OnOpen(const std::any& userData);
    void OnClose(const std::any& userData);
    void OnPause();
    void OnResume();
    void OnCover();
    void OnReveal();
    void OnRefocus(const std::any& userData);
    void OnTick(float elapseSeconds, float realElapseSeconds);
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);
    void OnUnload();
    void OnRecycle();

    void Active(bool active) { GetNode().SetActive(active); }

    int DepthInGroup = 0;  ///< 1 for the lowest form; 0 while it is not placed.
    int Id = 0;            ///< -1 once recycled.
    std::string AssetName;
    bool PauseCovered = false;  ///< It pauses the forms below it.
    engine::Ref<UIGroup> Group;
    engine::Ref<UIFormLogic> Logic;

private:
    using Component::OnPause;
};

/// A form that is placed in its group and waits for its turn to open.
struct UIFormOpenCacheData {
    engine::Ref<UIForm> Form;
    float Duration = 0;  ///< Seconds that its asset took to load.
    std::any UserData;
};

}  // namespace Bastrel
