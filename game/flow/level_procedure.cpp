/*
 * Runs a level scene until the race asks for the garage. A handler on RaceLink::BackToMenu only
 * raises a flag, which the tick then turns into a switch to the menu scene.
 */
#include "game/flow/level_procedure.h"

#include "engine/base/describe.h"
#include "game/data/links.h"
#include "game/flow/switch_scene_procedure.h"
#include "game/garage/merge_master.h"

ENGINE_TYPE(LevelProcedure, BaseProcedure);

void LevelProcedure::OnEnter(Machine&) {
    SetUpCameras();
    HideGarage();
    // Cleared before connecting, so a request left from an earlier level cannot end this one.
    IsChangeToSwitchScene = false;
    RaceLink::BackToMenu.Connect(this, [this] { IsChangeToSwitchScene = true; });
    MergeMaster::IsInLevel = true;
}

void LevelProcedure::OnTick(Machine& fsm, float, float) {
    if (!std::exchange(IsChangeToSwitchScene, false)) return;
    fsm.GetState<SwitchSceneProcedure>()->_needLoading = false;
    SwitchToScene(fsm, MenuSceneId);
}

void LevelProcedure::OnLeave(Machine& fsm, bool isShutdown) {
    BaseProcedure::OnLeave(fsm, isShutdown);
    RaceLink::BackToMenu.DisconnectAll(this);
    MergeMaster::IsInLevel = false;
}
