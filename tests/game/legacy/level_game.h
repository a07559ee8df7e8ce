/*
 * Sets up a running game for race tests and takes them through one race from garage to garage.
 * Enter stores level and car before it asks the menu for the scene, then waits for the grid; Drive
 * steers to an outcome, and LeaveBy goes back through a form's button. The static accessors read
 * the live singletons, so Race and Car need a loaded race scene.
 */
#pragma once

#include "framework/core/fsm/procedure_mod.h"
#include "game/flow/menu_procedure.h"
#include "game/legacy/managers/single_game_manager.h"
#include "tests/game/garage/garage_game.h"
#include "tools/drive/autopilot.h"

/// The whole game with the guide behind it, and the way into the level-scene race.
class LevelGame : public GarageGame {
public:
    using CarState = GameElement::BaseCar::CarState;
    using GameState = GameElement::BaseGameManager::GameState;

    static constexpr int kGameScene = 2, kDebugScene = 3;

    explicit LevelGame(int frameRate = 60) : LevelGame(drive::Setup{.frameRate = frameRate}) {}
    explicit LevelGame(drive::Setup setup) : GarageGame({}, std::move(setup)) {
        engine::Console::PrintFrom(engine::Severity::Warning);
    }

    static GameElement::SingleGameManager& Race() {
        return dynamic_cast<GameElement::SingleGameManager&>(
            *GameElement::BaseGameManager::Instance);
    }
    static GameElement::BaseCar& Car() { return *Race().CarPlayer; }
    static MenuProcedure& Menu() { return *Bastrel::Mod::Procedure->Get<MenuProcedure>(); }

    /// Returns with the cars on the grid.
    void Enter(int level, int car = 1, int scene = kGameScene) {
        Player().SetGameLevel(level);
        Player().SetCarSelected(car);
        Menu().WillToScene(scene);
        Await(GameState::ReadGo);
    }

    void Await(GameState state) {
        // A reference to the static pointer, so that a manager which is created during the wait is
        // noticed.
        const auto& race = GameElement::BaseGameManager::Instance;
        if (!WaitUntil([&] { return race && race->CurrentState == state; }))
            throw drive::Failure("The race does not get to that state.");
    }

    /// By autopilot, until the car finishes or is lost. Returns whether it finished.
    bool Drive(drive::Autopilot::Timing timing = {}) {
        // The pilot steers only for as long as this object lives, which is until the function
        // returns.
        const drive::Autopilot pilot(*this, std::move(timing));
        const auto is = [](CarState state) { return Car().CurrentState == state; };
        EXPECT_TRUE(WaitUntil([&] { return is(CarState::Finish) || is(CarState::Dead); }, 180));
        // A timeout also returns false, after the failed expectation above.
        return is(CarState::Finish);
    }

    /// Lets the form pop up.
    void AwaitForm(std::string_view name) {
        WaitFor(name);
        Wait(0.5);
    }

    void LeaveBy(std::string_view button) {
        Tap(button);
        WaitFor("MenuForm");
        Wait(0.2);
    }
};
