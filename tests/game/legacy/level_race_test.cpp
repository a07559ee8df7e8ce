/*
 * Plays races through the actual menu, scenes and result forms, and checks what they leave behind
 * in player data, preferences and loaded scenes. The usual path is Enter, then either Drive or no
 * steering at all, then a form's button back to the garage. A car that nobody steers leaves the
 * road, which is how the tests get a lost race. GameDataToLoad carries the prepared race into the
 * scene and is expected to be empty again in the garage. Later tests damage the assets, change
 * procedures directly, or work the debug scene's panel.
 */
#include <filesystem>

#include "engine/render/renderers/world_text.h"
#include "engine/scene/scene.h"
#include "framework/core/fsm/fsm_mod.h"
#include "framework/resource/scene_mod.h"
#include "game/flow/level_procedure.h"
#include "game/flow/transition_procedures.h"
#include "platform/desktop/stand_in_ad_network.h"
#include "tests/game/legacy/level_game.h"
#include "tests/support/damaged_assets.h"

namespace {

using namespace GameElement;
using Bastrel::Mod;
using CarState = BaseCar::CarState;
using GameState = BaseGameManager::GameState;

// Reward rows are found by the level itself, while track rows further down are found by level - 1.
int RewardOf(int level) { return TableOf<Missionreward_missionreward>()[level]->Diamond_rewards; }

TEST(LevelRace, TheTutorialBeginsAgainUntilItsHintsAreFollowed) {
    LevelGame game;
    game.Enter(1);
    EXPECT_TRUE(game.Race().AICars.empty());
    game.WaitFor("TutorialTap");
    game.WaitFor("TutorialHold");
    // Nobody has pressed during the hint, so the car is lost once. The tutorial then begins again
    // by itself, with the hint gone and the car back within one unit of the origin.
    ASSERT_TRUE(game.WaitUntil([] { return PrefsUtility::GetCurrentTrackDieTimes() == 1; }));
    game.ExpectNo("TutorialHold");
    EXPECT_LT(glm::length(game.Car().GetTransform().Position()), 1);

    constexpr double kReaction = 0.3;
    // Four turns, each with a hint to hold and one to release. The finger follows each hint 0.3
    // seconds late, as a player would, so the tutorial has to leave room for that delay.
    for (int turn = 0; turn < 4; ++turn) {
        game.WaitFor("TutorialHold");
        game.Wait(kReaction);
        game.Press({360, 600});
        game.WaitFor("TutorialRelease");
        game.Wait(kReaction);
        game.Release();
    }
    // The first win leads to the daily tasks and not to the result form, with this race counted as
    // 1 of 10.
    game.AwaitForm("DailyTaskForm");
    EXPECT_EQ(PrefsUtility::GetWinNum(), 1);
    game.Expect("Task1/Progress", "1 / 10");

    // Read while the form is still up: the reward is only added on the way back to the menu.
    const int before = game.Assets().Diamond;
    game.LeaveBy("BtnReturn");
    EXPECT_EQ(game.Assets().Diamond, before + RewardOf(1));
    game.Expect("MenuForm", "Level 2");
    EXPECT_FALSE(game.Assets().GameDataToLoad);
    EXPECT_FALSE(engine::Scene::Find("Game"));
}

TEST(LevelRace, IsLostAndThenWonAgainstSevenRivals) {
    LevelGame game;
    const int before = game.Assets().Diamond;
    game.Enter(30, 9);
    EXPECT_EQ(game.Race().AICars.size(), 7);
    // On the grid there is no order yet, and -1 stands for that.
    EXPECT_EQ(game.Race().GetPlayerOrder(), -1);
    game.AwaitForm("GameResultForm");
    game.Expect("ResultText", "OFF THE ROAD");
    game.ExpectNo("NormalAwardBtn");
    game.LeaveBy("BackBtn");
    // A loss keeps the level and the diamonds, and counts one death for the track. The track id is
    // level - 1, so level 30 is stored as 29.
    EXPECT_EQ(game.Player().GameLevel(), 30);
    EXPECT_EQ(game.Assets().Diamond, before);
    EXPECT_EQ(PrefsUtility::GetCurrentTrackId(), 29);
    EXPECT_EQ(PrefsUtility::GetCurrentTrackDieTimes(), 1);

    game.Enter(30, 9);
    ASSERT_TRUE(game.Drive());
    game.Frames(2);
    const int place = game.Race().WinIndex;
    // The place at the finish and the order along the track are found separately, so they may
    // differ by one.
    EXPECT_NEAR(game.Race().GetPlayerOrder(), place, 1);
    EXPECT_EQ(game.Find("OrderText").Require<engine::WorldText>().text,
              std::to_string(game.Race().GetPlayerOrder()));
    game.Expect("PercentText", "100%");
    game.AwaitForm("GameResultForm");
    game.Expect("GameResultForm/LevelText", "Level 30");
    game.LeaveBy("NormalAwardBtn");
    EXPECT_EQ(game.Player().GameLevel(), 31);
    EXPECT_EQ(game.Assets().Diamond, before + RewardOf(30));
    // Winning sets the deaths back to 0. Of the two races on this level, the daily count holds
    // just one.
    EXPECT_EQ(PrefsUtility::GetCurrentTrackDieTimes(), 0);
    EXPECT_EQ(PrefsUtility::GetDailyTaskInfo().DailyPlayCount, 1);
}

TEST(LevelRace, AVideoDoublesTheRewardAndOneThatIsSkippedLeavesThePlainClaim) {
    using Network = platform::StandInAdNetwork;
    LevelGame game;
    // The plain reward comes to before + RewardOf(5) when the video is skipped, and to before + 2
    // * RewardOf(5) when it is watched. Enter sets level 5 again in the second round, because the
    // win in the first has moved the player on.
    for (const bool skips : {false, true}) {
        Network::behaviour = skips ? platform::AdBehaviour::Skip : platform::AdBehaviour::Reward;
        const int before = game.Assets().Diamond;
        game.Enter(5);
        ASSERT_TRUE(game.Drive());
        game.AwaitForm("GameResultForm");
        game.Tap("MultiAwardBtn");
        game.Wait(6);
        // A watched video leads to the menu by itself. After a skipped one the form is still
        // there, and the plain claim must be tapped.
        if (skips) game.LeaveBy("NormalAwardBtn");
        game.Expect("MenuForm");
        EXPECT_EQ(game.Assets().Diamond, before + RewardOf(5) * (skips ? 1 : 2));
    }
}

TEST(LevelRace, EveryThirdResultAfterTheFirstShowsAnInterstitialFromLevelFourOn) {
    LevelGame game;
    std::vector<int> shownAt;
    // Result 0 is on level 3 and the others on level 4. Nobody steers, so all are losses and the
    // level stays as entered. Cards are expected at 4 and 7, three apart, and at neither 0 nor 1.
    for (int result = 0; result <= 7; ++result) {
        game.Enter(result == 0 ? 3 : 4);
        game.AwaitForm("GameResultForm");
        if (game.Shows("AdCard")) {
            shownAt.push_back(result);
            // Gives the card time to go, since the button tapped next belongs to the form.
            game.Wait(5);
        }
        game.LeaveBy("BackBtn");
    }
    EXPECT_EQ(shownAt, (std::vector{4, 7}));
}

TEST(LevelRace, ALevelBeyondTheLastTrackRacesThatTrackAndIsKept) {
    LevelGame game;
    game.Enter(800, 31);
    ASSERT_TRUE(game.Drive());
    game.AwaitForm("GameResultForm");
    game.LeaveBy("NormalAwardBtn");
    // Compare level 30 above, where a win leads to 31: with no further track the number stays at
    // 800.
    EXPECT_EQ(game.Player().GameLevel(), 800);
}

TEST(LevelRace, RivalsAndSpeedsFollowTheTrackAndTheStreak) {
    // A positive winsInARow is a run of wins, a negative one a run of losses. Three wins make the
    // car 1.1 times as fast as the track's speed, two losses 0.9 times.
    const struct {
        int level, winsInARow;
        float factor;
        std::vector<float> rivalLeads;
    } cases[] = {{2, 0, 1, {-0.1f, 0}},
                 {6, 3, 1.1f, {-0.1f, -0.1f, 0, 0.2f}},
                 {21, -2, 0.9f, {-0.1f, -0.1f, -0.1f, 0, 0.2f, 0.2f, 0.2f}}};
    for (const auto& c : cases) {
        LevelGame game;
        for (int i = 0; i < std::abs(c.winsInARow); ++i) PrefsUtility::SetWinNum(c.winsInARow > 0);
        game.Enter(c.level);
        const float speed = c.factor * TableOf<Track_track>()[c.level - 1]->Track_speed;
        EXPECT_FLOAT_EQ(game.Car().SpeedForward, speed);
        ASSERT_EQ(game.Race().AICars.size(), c.rivalLeads.size());
        // Leads are added after the factor, so rivals follow the player's adjusted speed. On level
        // 6 they drive at speed - 0.1 twice, at speed, and at speed + 0.2.
        for (size_t i = 0; i < c.rivalLeads.size(); ++i)
            EXPECT_FLOAT_EQ(game.Race().AICars[i]->SpeedForward, speed + c.rivalLeads[i]);
    }
}

TEST(LevelRace, KeysPauseItAndBeginItAgain) {
    LevelGame game;
    game.Enter(30);
    game.Await(GameState::Play);
    game.Wait(1);
    game.PressKey(engine::Key::A);
    // Taken right after the key, so the small tolerance below covers what little the car still
    // rolls.
    const float stoppedAt = game.Car().GetTransform().Position().z;
    game.Wait(1);
    EXPECT_NEAR(game.Car().GetTransform().Position().z, stoppedAt, 0.1);
    game.PressKey(engine::Key::A);

    // Even when the race is lost already.
    ASSERT_TRUE(game.WaitUntil([&] { return game.Car().CurrentState == CarState::Dead; }));
    game.PressKey(engine::Key::Escape);
    // The countdown shows that the race really starts afresh; Play then follows from it.
    game.WaitFor("Count2");
    game.Await(GameState::Play);
    EXPECT_TRUE(game.Drive());
}

TEST(LevelRace, WithoutItsRaceOrAnAssetTheSceneSaysSoAndStaysIdle) {
    // A race without any assets in it: it is prepared, but its first car can not be found.
    const auto incomplete = std::make_shared<GameRaceData>();
    const std::pair<std::shared_ptr<GameRaceData>, const char*> cases[] = {
        {nullptr, "No race is prepared"}, {incomplete, "Car_001.prefab"}};
    for (const auto& [race, message] : cases) {
        LevelGame game;
        game.Assets().GameDataToLoad = race;
        // Loads the scene directly, past the menu's own preparation, so that the scene meets the
        // data exactly as set here.
        Mod::Scene->LoadScene("Assets/Scene/Game.vandor");
        game.Wait(1);
        game.ExpectLog(message);
        // Escape restarts a running race. Here it must not start one, and the state remains None.
        game.PressKey(engine::Key::Escape);
        EXPECT_EQ(game.Race().CurrentState, GameState::None);
    }
}

TEST(LevelRace, WhoseCarsOrSceneCannotBeLoadedSaysSoAndEndsInTheGarage) {
    const auto cars = DamagedAssets({"bundles/level/cars.dat"});
    const auto scenes = DamagedAssets({"bundles/scenes/Game.dat", "bundles/scenes/Debug.dat"});
    const struct {
        int scene;
        std::string name;
        // Only a reference, so the damaged folders above must outlive the cases.
        const drive::FreshFolder& assets;
        std::string lacking, failure;
    } cases[] = {
        {LevelGame::kGameScene, "Game", *cars, "'Assets/Art/Prefabs/GameCars/Car_001.prefab'",
         "Can not load Load Car  from 'Assets/Art/Prefabs/GameCars/"},
        {LevelGame::kDebugScene, "Debug", *cars, "'Assets/Art/Prefabs/GameCars/Car_001.prefab'",
         "Can not load Load Car  from 'Assets/Art/Prefabs/GameCars/"},
        {LevelGame::kGameScene, "Game", *scenes, "'Assets/Scene/Game.vandor'",
         "Load scene 'Assets/Scene/Game.vandor' failure"},
        {LevelGame::kDebugScene, "Debug", *scenes, "'Assets/Scene/Debug.vandor'",
         "Load scene 'Assets/Scene/Debug.vandor' failure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        LevelGame game({.launch = {.assetDir = c.assets.Path()}});
        game.Menu().WillToScene(c.scene);
        // First wait until the menu has been left. Without this the next wait would be true at
        // once, before any loading was tried.
        ASSERT_TRUE(game.WaitUntil([] { return Mod::Procedure->Current() != &LevelGame::Menu(); }));
        ASSERT_TRUE(game.WaitUntil([] { return Mod::Procedure->Current() == &LevelGame::Menu(); }));
        game.Wait(1);
        // Two messages are expected: one names the race and what it lacks, the other comes from
        // the loading that failed.
        game.ExpectLog("The race in '" + c.name + "' can not be run without " + c.lacking);
        game.ExpectLog(c.failure);
        game.Expect("MenuForm", "Level 1");
        game.ExpectNo("LoadingForm");
        EXPECT_FALSE(game.Assets().GameDataToLoad);
        // The failed race may leave no scene of its own behind.
        EXPECT_EQ(engine::Scene::Loaded().size(), 2) << c.name;
    }
}

/// Changes the procedure from outside, which nothing in the game does for these.
struct Usher : Bastrel::Procedure {
    // Works from a temporary Usher, because the state machine to change is passed in and not taken
    // from the object.
    template <class To>
    void LeadTo() {
        ChangeState<To>(*Mod::Fsm->Get<Bastrel::ProcedureMod>());
    }
};

TEST(TransitionProcedures, LeadIntoTheRaceAndBack) {
    LevelGame game;
    game.Player().SetGameLevel(8);
    Usher().LeadTo<MenuToGameProcedure>();
    // Nobody steers, so the form appears once the car is lost.
    game.AwaitForm("GameResultForm");
    EXPECT_EQ(Mod::Procedure->Current(), Mod::Procedure->Get<LevelProcedure>());
    game.ExpectNo("LoadingForm");
    game.ExpectNo("MenuForm");

    Usher().LeadTo<GameToMenuProcedure>();
    game.Frames(2);
    EXPECT_EQ(Mod::Procedure->Current(), &game.Menu());
    game.Expect("MenuForm");
    EXPECT_FALSE(game.Assets().GameDataToLoad);
}

TEST(TransitionProcedures, LeadBackToTheGarageFromARaceWhoseSceneCannotBeLoaded) {
    const auto assets = DamagedAssets({"bundles/scenes/Game.dat"});
    LevelGame game({.launch = {.assetDir = assets->Path()}});
    Usher().LeadTo<MenuToGameProcedure>();
    ASSERT_TRUE(game.WaitUntil([] { return Mod::Procedure->Current() == &LevelGame::Menu(); }));
    game.ExpectLog("The race in 'Game' can not be run without 'Assets/Scene/Game.vandor'");
    game.ExpectLog("Load scene 'Assets/Scene/Game.vandor' failure");
    // Leaves time for the loading form to close and the garage to appear.
    game.Wait(1);
    game.Expect("MenuForm", "Level 1");
    game.ExpectNo("LoadingForm");
    EXPECT_FALSE(game.Assets().GameDataToLoad);
}

TEST(DebugPanel, ItsOptionsReachTheRaceThatItStartsAndResets) {
    LevelGame game;
    game.Enter(30, 1, LevelGame::kDebugScene);
    game.Wait(4);
    // Four seconds later the race is still on the grid: in the debug scene it waits for BtnPlay.
    EXPECT_EQ(game.Race().CurrentState, GameState::ReadGo);

    const engine::Quat firstView = GameCameraManager::Instance->GetTransform().Rotation();
    // Each button with the label it shows after one tap: music off, line hidden, single player,
    // view 2, and automatic driving.
    const std::pair<const char*, const char*> taps[] = {{"BtnMusic", "音乐关"},
                                                        {"BtnLine", "线隐藏"},
                                                        {"BtnMulti", "单人"},
                                                        {"BtnCamera", "视角2"},
                                                        {"BtnAutoPlay", "自动跑"}};
    for (const auto& [button, label] : taps) {
        game.Tap(button);
        game.Wait(0.2);
        game.Expect(button, label);
    }
    EXPECT_NE(GameCameraManager::Instance->GetTransform().Rotation(), firstView);
    EXPECT_FALSE(game.Race().AICars[0]->GetNode().IsActive());

    game.Tap("BtnPlay");
    game.ExpectNo("BtnMusic");
    EXPECT_FALSE(GameMusicManager::Instance->AudioElement->IsPlaying());
    // No autopilot here. The car drives itself because of BtnAutoPlay.
    ASSERT_TRUE(game.WaitUntil([&] { return game.Car().CurrentState == CarState::Finish; }, 90));
    // Without rivals there is no order, so it is -1 even after the finish.
    EXPECT_EQ(game.Race().GetPlayerOrder(), -1);

    game.Tap("ResetBtn");
    game.Wait(1);
    EXPECT_EQ(game.Race().WinIndex, 0);
    EXPECT_LT(glm::length(game.Car().GetTransform().Position()), 1);
    // A second tap turns music, rivals and manual driving back on. BtnPlay comes last because it
    // hides the options. With automatic driving off, Drive has to steer again.
    for (const char* button : {"BtnMusic", "BtnMulti", "BtnAutoPlay", "BtnPlay"}) game.Tap(button);
    EXPECT_TRUE(GameMusicManager::Instance->AudioElement->IsPlaying());
    EXPECT_TRUE(game.Drive());

    game.AwaitForm("GameResultForm");
    game.LeaveBy("NormalAwardBtn");
    EXPECT_FALSE(engine::Scene::Find("Debug"));
}

TEST(DebugPanel, KeepsOneLevelLoadedAndTheEndlessOneGrowsBetweenWalls) {
    LevelGame game;
    game.Enter(8, 1, LevelGame::kDebugScene);
    game.Wait(0.5);
    // BtnEndless is last on purpose: its level is still loaded when BtnPlay is tapped after the
    // loop.
    const std::pair<const char*, const char*> levels[] = {
        {"BtnEasy", "Fengtian86"},       {"BtnNormal", "HomeCar"}, {"BtnBattle", "Truck"},
        {"BtnHard", "SportsCar"},        {"BtnCool", "F1"},        {"BtnVip", "BatMobile"},
        {"BtnEndless", "HomeCarEndless"}};
    for (const auto& [button, scene] : levels) {
        game.Tap(button);
        game.Wait(1);
        EXPECT_EQ(game.Race().GetNode().GetScene()->name, scene);
        // Exactly one race manager means that the level before has been unloaded.
        EXPECT_EQ(engine::Scene::FindAll<BaseGameManager>().size(), 1);
    }

    game.Tap("BtnPlay");
    {
        const drive::Autopilot pilot(game);
        const auto passed = [&](int turn) {
            // CurrentTrack can be null, so it is checked before its turn is read.
            return game.Car().CurrentTrack && game.Car().CurrentTrack->TurnIndex > turn;
        };
        ASSERT_TRUE(game.WaitUntil([&] { return passed(45); }, 120));
    }
    // The pilot ended with the block above, so the car now runs straight on. Its height near 0
    // tells a crash into a wall from a fall off the road.
    ASSERT_TRUE(game.WaitUntil([&] { return game.Car().CurrentState == CarState::Dead; }));
    EXPECT_NEAR(game.Car().GetTransform().Position().y, 0, 0.3) << "It crashed, and did not fall.";
}

}  // namespace
