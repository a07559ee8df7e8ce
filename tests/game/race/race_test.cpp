/*
 * Plays whole races from the start to the finish, a crash or the return to the garage, mostly with
 * an autopilot at the wheel. RaceGame starts the level and waits for the end of the count-down,
 * then the test drives, crashes or changes the state, and at last compares the garage, the record
 * or the scene. Several tests run more than one race in a single game, so what one race leaves
 * behind would show in the next.
 */
#include "engine/render/fog.h"
#include "engine/render/frame_composer.h"
#include "engine/scene/scene.h"
#include "game/race/camera_mgr.h"
#include "game/race/pickups/scene_obj_mgr.h"
#include "game/race/sound_mgr.h"
#include "game/race/weather_mgr.h"
#include "tests/game/race/race_game.h"
#include "tools/bench/allocations.h"

using namespace engine;

namespace {

constexpr int kNightLevel = 6;

int Progress() { return CarMgr::GetInstance().GetCurProgress(); }
bool HeadlightsAreOn() { return RaceGame::Car().GetNode().Find("Light_L/light_night")->IsActive(); }

TEST(Race, AWinRaisesTheLevelAndAddsToWhatTheGarageEarnedMeanwhile) {
    // The second amount is too large for a signed 64-bit number and the third for any 64-bit
    // number, so the sums are compared as text.
    for (const std::string gold :
         {"0", "12345678901234567890", "1000000000000000000000000000000000"}) {
        RaceGame game(30, {.gold = gold});
        game.Start(2);
        game.Assets().AddGold(70);
        game.Assets().AddDiamond(5);
        // Read before the drive, because the win raises the level.
        const int reward = game.Race().GetLevelReward();
        ASSERT_TRUE(game.Drive());
        game.ReturnToGarage();
        EXPECT_EQ(game.Assets().Gold.ToString(), (BigInteger::Parse(gold) + 70).ToString());
        EXPECT_EQ(game.Assets().Diamond, 1 + 5 + reward);
        game.Expect("TxtGameLevel", "3");
    }
}

TEST(Race, ACrashInTheFirstRaceStartsItAgainBehindTheGuide) {
    RaceGame game(60, {.guide = GuideState::EnterLevel});
    game.Race().StartGame();
    // The guide's button does not answer before it has faded in. Nobody steers after the tap, so
    // the car is lost, and the guide has to come back in place of the result page.
    game.Wait(6);
    game.Tap("FightButton");
    game.WaitFor("UIGuideFight");
    game.ExpectNo("EndFight");
    EXPECT_EQ(game.Record().MapFailCount, 1);
    game.Tap("FightButton");
    game.AwaitGo();
    EXPECT_TRUE(game.Drive());
    EXPECT_EQ(game.Record().MapFailCount, 0);
}

TEST(Race, AReviveIsOfferedFromLevel15And40Percent) {
    // Level 14 fails on the level although 60 percent is plenty, level 15 at 10 percent fails on
    // the progress, and the last case meets both limits exactly.
    const struct {
        int level, percent;
        bool offered;
    } cases[] = {{14, 60, false}, {15, 10, false}, {15, 40, true}};
    RaceGame game(30);
    for (const auto& c : cases) {
        game.Start(c.level);
        game.CrashOnce([&] { return Progress() >= c.percent; });
        EXPECT_EQ(game.Shows("UIResurgence"), c.offered) << c.level << " at " << c.percent;
        // Where a revive is offered nobody takes it, so its count first runs out into the result
        // page whose button is tapped here.
        game.ReturnToGarage();
    }
}

TEST(Race, ARevivedCarStandsOnTheRoadAndCanFinishFromAnyTile) {
    RaceGame game(30);
    game.Start(100);
    const float whole = game.Road().AmountTotalLength;
    const int tiles = static_cast<int>(game.Road().mapInfo->mapGrids.size()) - 1;
    // Takes every seventh tile from the last one backwards and leaves out tile 0. Each turn stops
    // the race and starts a new one, so a restart never builds on the drive before it.
    for (int tile = tiles; tile > 0; tile -= 7) {
        game.Race().Stop();
        game.Race().StartNormal();
        game.Race().Restart(tile);
        game.AwaitGo();
        EXPECT_NEAR(game.Car().position().y, 0, 0.1) << tile;
        // Progress after a restart is the length already behind the car as a share of the whole
        // road, in percent.
        EXPECT_NEAR(Progress(), 100 * game.Road().DefaultFinishLength / whole, 1) << tile;
        EXPECT_TRUE(game.Drive()) << tile;
        EXPECT_GE(Progress(), 98) << tile;
    }
}

TEST(Race, ACarFliesOverAGapAndLandsOnItsLine) {
    RaceGame game;
    game.Start(3000);
    const drive::Autopilot pilot(game);
    ASSERT_TRUE(game.WaitUntil([&] { return game.Car().isFly(); }, 60));
    const Vec3 takeOff = game.Car().position();
    EXPECT_GT(takeOff.y, 1);
    ASSERT_TRUE(game.WaitUntil([&] { return !game.Car().isFly(); }, 1));
    // The road runs along x or z, so the larger of the two is the distance flown and the smaller
    // the drift to the side. A flight of (0.1, 1, 8) would pass with 8 and 0.1; height does not
    // count.
    const Vec3 flight = glm::abs(game.Car().position() - takeOff);
    EXPECT_GT(std::max(flight.x, flight.z), 5);
    EXPECT_LT(std::min(flight.x, flight.z), 0.2);
    EXPECT_TRUE(game.Car().isCanMove());
}

TEST(Race, TheNightLightsTheHeadlightsUntilTheRaceIsOver) {
    RaceGame game;
    game.Start(kNightLevel);
    EXPECT_TRUE(HeadlightsAreOn());
    EXPECT_TRUE(Fog::enabled);
    const Vec3 offset = game.Race().cameraZelk->transform.Position() - game.Car().position();
    EXPECT_LT(glm::distance(offset, {12.878f, 20, 12.878f}), 0.01);

    // A transition that is cut short must not go on into the next race.
    WeatherMgr::GetInstance().ChangeWeather(/*night*/ 3, kBlack, false);
    WeatherMgr::GetInstance().ChangeWeather(/*dusk*/ 2, kWhite, true);
    game.Race().Stop();
    // Four seconds give a transition that survived the stop time to show itself. The sky must then
    // still be black, as the first call set it, and not on its way to white.
    game.Wait(4);
    EXPECT_FLOAT_EQ(WeatherMgr::GetInstance().Lightintensity, 1.3f);
    EXPECT_EQ(CameraMgr::Inst->CurSkyColor(), kBlack);
    EXPECT_FALSE(HeadlightsAreOn());
    EXPECT_FALSE(Fog::enabled);
}

TEST(Race, TheSpeedFollowsTheResultsInsideItsWindowOnly) {
    const RaceGame game;
    const MapNormalSpeed model;
    const int level = 40;  // Its road asks for 14.5; the window allows 12 to 16.
    // The same call gives two results: the first returns the lower limit of 12, the next the 14.5
    // of the road. GetSpeed() therefore changes state, and the order of these lines matters.
    EXPECT_EQ(model.GetSpeed(level), 12);
    EXPECT_EQ(model.GetSpeed(level), 14.5);
    // A win adds 0.2, from 14.5 to 14.7. The 20 crashes below would go far under the window, but
    // the speed stops at 12.
    model.SetSpeed(true, level);
    EXPECT_FLOAT_EQ(model.GetSpeed(level), 14.7f);
    for (int crash = 0; crash < 20; ++crash) model.SetSpeed(false, level);
    EXPECT_EQ(model.GetSpeed(level), 12);
    // With this many failures on record a win does not add a step but goes to the middle between
    // the present speed and the best one: (12 + 14.7) / 2 = 13.35.
    game.Record().MapFailCount = 20;
    model.SetSpeed(true, level);
    EXPECT_FLOAT_EQ(model.GetSpeed(level), (12 + 14.7f) / 2);
    game.Record().MapFailCount = 0;
    // Fifty steps of 0.2 from 13.35 would reach 23.35, so the 16 below is the upper limit at work.
    // The loss at level 3000 lies outside the window and changes nothing; that level keeps its
    // road's own 20.
    for (int win = 0; win < 50; ++win) model.SetSpeed(true, level);
    model.SetSpeed(false, 3000);
    EXPECT_EQ(model.GetSpeed(level), 16);
    EXPECT_EQ(model.GetSpeed(3000), 20);
}

TEST(Race, AnEndlessRunCrossesRegionsAndBringsItsPickupsHome) {
    drive::Setup setup;
    setup.launch.scene = "Endless";
    setup.launch.language = engine::Language::French;
    GarageGame game({}, setup);
    game.WaitFor("BtnStart");
    game.Expect("Dialog", "La route n’a pas de fin");
    game.Wait(0.5);
    game.Tap("BtnStart");
    const float firstSpeed = CarMgr::GetInstance().PlayerCarMaxSpeed();
    {
        // The pilot lives only in this block. Once the night region is reached nobody steers any
        // more, and the crash brings up the result page.
        const drive::Autopilot pilot(game);
        ASSERT_TRUE(game.WaitUntil(HeadlightsAreOn, 120));
    }
    EXPECT_GT(RaceGame::Car().MoveSpeed, firstSpeed);
    // The first tile in the list is no longer number 1, so tiles left behind have been taken off
    // the road.
    EXPECT_GT(RaceGame::Road().mapInfo->mapGrids.front().index, 1);

    game.WaitFor("EndlessEndFight");
    const PlayerDataCache collected = SceneObjMgr::PlayerEarningCache();
    EXPECT_GT(collected.Coin, 0);
    game.Wait(1);
    game.Tap("RewardBtn");
    game.Wait(1);
    game.Tap("GarageBtn");
    game.WaitFor("BtnEnterLevel");
    EXPECT_EQ(game.Assets().Gold, collected.Coin.ToBigInteger());
    EXPECT_EQ(game.Assets().Diamond, 1 + collected.Diamond);
}

TEST(Race, AComputerCarTurnsAtCornerTriggersAndEndsNoRaceWhenItFalls) {
    RaceGame game;
    game.Start(1);
    const Vec3 ahead = game.Race().GetStartPos() + Vec3(0, 0, -5);
    Node& corner = Node::Create("AICorner");
    corner.Add<BoxCollider>().isTrigger = true;
    corner.transform.SetPosition(ahead + Vec3(0, 0, -4));
    // The player's car stands still, so it cannot be the one that ends the race.
    game.Car().MoveSpeed = 0;
    const Ref<CarAIControl> rival = CarMgr::GetInstance().CreateAICar(ahead, false, -1, 10);
    EXPECT_TRUE(game.WaitUntil([&] { return rival->isDown(); }, 2));
    // The reference turns empty once the fallen car has been destroyed.
    EXPECT_TRUE(game.WaitUntil([&] { return !rival; }, 5));
    EXPECT_TRUE(game.Race().IsPlaying);
}

TEST(Race, SoundsGetMoreSourcesInsteadOfBeingCut) {
    const RaceGame game;
    const auto playing = [&] {
        const auto sources = game.Race().GetNode().GetAllInChildren<AudioSource>();
        return std::ranges::count_if(sources, &AudioSource::IsPlaying);
    };
    SoundMgr& sounds = SoundMgr::GetInstance();
    // Eleven sounds at the same moment need eleven sources, because none may be cut off for
    // another.
    for (int i = 0; i < 11; ++i) sounds.Play2DSound(AudioType::Drift01);
    EXPECT_EQ(playing(), 11);
    game.Record().SetFlag(PlayerData_zelk::m_PlaySound, false);
    sounds.Play2DSound(AudioType::Car01);
    sounds.StopSound(AudioType::Drift01);
    // With sound switched off Car01 adds nothing, while StopSound() still works and ends a single
    // source: 11 - 1 = 10.
    EXPECT_EQ(playing(), 10);
}

TEST(Race, MostFramesAllocateNothingAndNoneNeedsManyDrawCalls) {
    RaceGame game;
    game.Start(26);
    const drive::Autopilot pilot(game);
    FrameComposer composer;
    constexpr int kFrames = 900;
    int allocating = 0;
    size_t mostCalls = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        // A new counter for each frame covers both the game's step and the composing of the
        // picture. The sum below counts frames that allocated, not allocations, and must stay
        // under 900 / 4 = 225.
        const bench::AllocationCounter allocations;
        game.Frames();
        const size_t calls = composer.Compose().batches.size();
        allocating += allocations.Count() > 0;
        mostCalls = std::max(mostCalls, calls);
    }
    RecordProperty("measured", Format("{0} allocating, {1} calls", allocating, mostCalls));
    EXPECT_LT(allocating, kFrames / 4);
    EXPECT_LE(mostCalls, 40);
}

}  // namespace
