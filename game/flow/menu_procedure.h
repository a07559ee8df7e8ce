#pragma once

#include "game/flow/base_procedure.h"
#include "game/garage/race_starter.h"

/// The garage scene. The garage and the race run by themselves within it.
class MenuProcedure final : public BaseProcedure, public GarageProcedure {
public:
    static constexpr int InvalidSceneId = -1;

    /// Leaves for that row of Scenes_sceneTable at the next tick. The garage's own is refused.
    void WillToScene(int sceneTableId);

private:
    void OnEnter(Machine& fsm) override;
    void OnTick(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Machine& fsm, bool isShutdown) override;

    /// The one that --scene names, if any: a level scene of the table, or else any other scene,
    /// which then loads beside the hidden garage.
    void EnterDevelopmentScene(const std::string& name);

    int _nextSceneId = InvalidSceneId;
    bool _first = true;
};
