/*
 * Runs the garage scene until the id of another scene is pending. Entry clears that id and frees
 * pooled objects and unused assets. The tick looks first for a scene named in the options, then
 * for a pending id, so a named table scene is left for within the same tick.
 */
#include "game/flow/menu_procedure.h"

#include "engine/base/describe.h"
#include "engine/host/application.h"
#include "framework/core/pool/object_pool_mod.h"
#include "framework/presentation/ui/ui_mod.h"
#include "framework/resource/resource_mod.h"
#include "framework/resource/scene_mod.h"
#include "game/data/assets/asset_utility.h"
#include "game/data/tables/rows.h"
#include "game/garage/merge_master.h"

using namespace Bastrel;

namespace {

bool AnyDialogIsDue() {
    return Mod::UI->LoadedUIForms().size() > 1 || !Mod::UI->LoadingUIFormIds().empty();
}

}  // namespace

ENGINE_TYPE(MenuProcedure, BaseProcedure);

void MenuProcedure::WillToScene(int sceneTableId) {
    if (sceneTableId == MenuSceneId) return Log::Error("The scene id is invalid.");
    _nextSceneId = sceneTableId;
}

void MenuProcedure::OnEnter(Machine&) {
    MergeMaster::instance->Init();
    SetUpCameras();
    _nextSceneId = InvalidSceneId;
    Mod::ObjectPool->Unload();
    Mod::Resource->UnloadUnusedAssets(false);
}

void MenuProcedure::OnTick(Machine& fsm, float, float) {
    // The offline reward, say, is taken first: it would lie over the scene.
    const std::string& scene = engine::Application::Options().scene;
    // While a dialog is due, _first stays set and the next tick tries again. It is cleared before
    // entering, so a later return to the garage stays there.
    if (_first && !scene.empty() && !AnyDialogIsDue()) {
        _first = false;
        EnterDevelopmentScene(scene);
    }
    if (_nextSceneId != InvalidSceneId) SwitchToScene(fsm, _nextSceneId);
}

void MenuProcedure::OnLeave(Machine& fsm, bool isShutdown) {
    _nextSceneId = InvalidSceneId;
    BaseProcedure::OnLeave(fsm, isShutdown);
}

void MenuProcedure::EnterDevelopmentScene(const std::string& name) {
    const auto isNamed = [&](const Scenes_sceneTable& row) { return row.SceneName == name; };
    if (const auto* row = TableOf<Scenes_sceneTable>().Get(isNamed)) {
        // Naming the garage's own row ends here too, rather than loading that scene again below.
        if (row->Id != MenuSceneId) WillToScene(row->Id);
        return;
    }
    const std::string assetName = AssetUtility::GetSceneAsset(name);
    if (!Mod::Resource->TryGetAssetInfo(ResourceName(assetName)))
        return Log::Error("There is no scene '{0}'.", name);
    // The garage is hidden only once the asset is known, so a misspelt name leaves it in view.
    HideGarage();
    Mod::Scene->LoadScene(assetName);
}
