#pragma once

#include "game/flow/base_procedure.h"

/// A level scene, with the garage hidden behind it.
class LevelProcedure final : public BaseProcedure {
public:
    /// Goes back to the garage at the next tick. The scene's forms set it through
    /// RaceLink::BackToMenu.
    bool IsChangeToSwitchScene = false;

private:
    void OnEnter(Machine& fsm) override;
    void OnTick(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Machine& fsm, bool isShutdown) override;
};
