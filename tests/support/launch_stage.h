#pragma once

#include "game/flow/switch_scene_procedure.h"
#include "tests/support/stage.h"

/// A stage that launches the real game. Set preferences first to launch a returning player.
class LaunchStage : public Stage {
public:
    template <class Procedure>
    static bool IsIn() {
        return dynamic_cast<Procedure*>(Bastrel::Mod::Procedure->Current()) != nullptr;
    }

    /// Stops as soon as the tables are loaded and the player is restored, before any garage exists.
    void LaunchToSceneSwitch() {
        host.LoadStartScene();
        Frames(2);
        ASSERT_TRUE(WaitUntil(IsIn<SwitchSceneProcedure>));
    }
};
