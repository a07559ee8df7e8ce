/*
 * Opens single pages of a race in a PageGame, presses their buttons or lets game time pass, and
 * compares the texts, the pages that follow and the player's stored figures with fixed values. The
 * outcome of a video comes from the static StandInAdNetwork::behaviour, which is set after the
 * game is built and before the video button is used. Tests of payments read the balance first and
 * press afterwards, because they check differences.
 */
#include "game/data/events/event_manager.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/player_data_module.h"
#include "game/race/car/car_mgr.h"
#include "game/race/car/map_normal_speed.h"
#include "game/race/pages/ui_endless_end_fight.h"
#include "game/race/pages/ui_money_effect.h"
#include "game/race/pages/ui_progress.h"
#include "game/race/pages/ui_resurgence.h"
#include "game/race/race_mgr.h"
#include "platform/desktop/stand_in_ad_network.h"
#include "tests/support/page_game.h"

using namespace engine;
using platform::AdBehaviour;
using platform::StandInAdNetwork;

namespace {

void SkipGuide() { PrefsUtility::SetGuideState(5); }
int GarageDiamonds() { return PlayerAssetsDataModule::Get().Diamond; }

TEST(CountDown, ShowsThreeNumbersAndOnlyThenLetsThePlayerSteer) {
    PageGame game("UICountDown");
    // The pointer goes down before the count and stays down until Release(), so a press that began
    // too early is covered too. Drifting is expected only from the second press, after the count
    // has gone.
    game.Press({360, 640});
    for (const char* number : {"3", "2", "1"}) {
        EXPECT_EQ(game.TextOf("TimeText"), number);
        EXPECT_FALSE(CarMgr::GetInstance().PlayerCar()->isCanMove());
        game.Wait(0.5);
    }
    game.ExpectNo("CountDown");
    game.Release();
    game.Press({360, 640});
    EXPECT_TRUE(CarMgr::GetInstance().PlayerCar()->isDrifting());
}

TEST(FirstRaceGuide, HoldsTheStartUntilItsButtonHasFadedIn) {
    PageGame game("UIGuideFight");
    // A tap at 4.8 seconds must do nothing, while the same tap half a second later starts the
    // count.
    game.Wait(4.8);
    game.Tap("FightButton");
    game.ExpectNo("CountDown");
    game.Wait(0.5);
    game.Tap("FightButton");
    game.Expect("CountDown");
}

TEST(Progress, ClimbsToAHundredAfterTheFinishAndShowsSpeedsOnlyWhereTheyAdapt) {
    PageGame game("UIProgress");
    EXPECT_EQ(game.TextOf("curValueText"), "");
    CarMgr::GetInstance().PlayerCar()->SetState(CarState::Invalid);
    game.Wait(0.2);
    const int before = std::stoi(game.TextOf("ProgressText"));
    CarMgr::GetInstance().setFinishState(true);
    game.Wait(1);
    // One second after the finish the text is 10 points higher, give or take one for rounding.
    // Twelve more seconds are therefore enough from any start, and the text has to stop at 100%.
    // std::stoi reads the digits and ignores the percent sign.
    EXPECT_NEAR(std::stoi(game.TextOf("ProgressText")), before + 10, 1);
    game.Wait(12);
    EXPECT_EQ(game.TextOf("ProgressText"), "100%");

    game.Player().SetIMapLevel(MapNormalSpeed::Window()->m_MinMapLevel);
    game.Player().fLastSpeed = 22;
    game.Player().fMaxHistorySpeed = 23;
    PageMgr::Find<UIProgress>()->Refresh();
    // The labels show the stored speed times 7.2: 22 gives 158.40 and 23 gives 165.60.
    EXPECT_EQ(game.TextOf("curValueText"), "Speed 158.40 km/h");
    EXPECT_EQ(game.TextOf("maxValueText"), "Best 165.60 km/h");
}

TEST(Progress, ShowsAnEndlessRunInMetresThenKilometres) {
    PageGame game("UIGameMain");
    // The record of 1005 lies between two steps of the kilometre text. At 1009 the text is still
    // 1.00km and no record is announced, although 1009 is more than 1005; at 1010 the text moves
    // on to 1.01km and the label appears.
    game.Player().iMaxEndlessDistance = 1005;
    PageMgr::Find<UIProgress>()->Refresh();
    const struct {
        float metres;
        const char* text;
        bool record;
    } cases[] = {{100, "100m", false},    {999, "999m", false},   {1000, "1.00km", false},
                 {1009, "1.00km", false}, {1010, "1.01km", true}, {1239, "1.23km", true}};
    for (const auto& c : cases) {
        // The car drives towards negative z and its distance counts from the start length. The
        // extra half metre keeps float rounding from dropping the value below the metre under
        // test. Kilometres are cut, not rounded: 1239 shows as 1.23km.
        const float along = c.metres + 0.5f + RaceMgr::Inst->GetStartLength();
        CarMgr::GetInstance().PlayerCar()->GetTransform().SetPosition({0, 0, -along});
        game.Wait(0.25);
        EXPECT_EQ(game.TextOf("ProgressText"), c.text);
        EXPECT_EQ(game.Shows("NewRecordText"), c.record) << c.metres;
    }
}

TEST(Revive, RunsOutIntoALossAfterThreeSeconds) {
    PageGame game("UIResurgence");
    SkipGuide();
    for (const char* number : {"3", "2", "1"}) {
        EXPECT_EQ(game.TextOf("UIResurgence/Time"), number);
        game.Wait(1);
    }
    game.Expect("EndFight/TitleText", "CRASHED");
    game.ExpectNo("DoubleBtn");
    EXPECT_EQ(game.Player().MapFailCount, 1);

    // After a loss the reward button only leads back: the diamonds stay as they were and the level
    // remains 1.
    const int diamonds = GarageDiamonds();
    game.Wait(0.3);
    game.Tap("RewardBtn");
    game.Expect("MenuForm");
    EXPECT_EQ(GarageDiamonds(), diamonds);
    EXPECT_EQ(PlayerDataModule::Get().GameLevel(), 1);
}

TEST(Revive, LastsAsLongAtAnyFrameRate) {
    // 2.4 seconds are 72 frames at 30 a second but 120 at 50, so a count tied to frames instead of
    // time would fail at one of the two rates.
    for (const int frameRate : {30, 50}) {
        PageGame game("UIResurgence", {.frameRate = frameRate});
        SkipGuide();
        game.Wait(2.4);
        EXPECT_TRUE(game.Shows("UIResurgence")) << frameRate;
        game.Wait(0.4);
        EXPECT_TRUE(game.Shows("EndFight")) << frameRate;
    }
}

TEST(Revive, FollowsTheOutcomeOfTheVideo) {
    const std::pair<AdBehaviour, const char*> cases[] = {{AdBehaviour::Reward, "CountDown"},
                                                         {AdBehaviour::LateReward, "CountDown"},
                                                         {AdBehaviour::Skip, "EndFight"}};
    for (const auto& [behaviour, next] : cases) {
        PageGame game("UIResurgence");
        SkipGuide();
        StandInAdNetwork::behaviour = behaviour;
        game.WatchVideo("ResurgenceBtn");
        game.Expect(next);
        game.ExpectNo("UIResurgence");
        // The comparison yields 0 or 1, so a failure is counted for the skipped video and not for
        // a rewarded one, even if the reward comes late.
        EXPECT_EQ(game.Player().MapFailCount, behaviour == AdBehaviour::Skip);
    }
}

TEST(Revive, GivesUpOnAVideoThatNeverReports) {
    PageGame game("UIResurgence");
    SkipGuide();
    game.Find("ResurgenceBtn").Require<Button>().onClick.Emit();
    // Replacing the callback right after the click cuts the page off from the video's outcome,
    // which leaves the page's own time-out as the way on.
    AD::Instance().m_RewardeVideoCallback.Assign({});
    game.Wait(UIResurgence::kOpenTimeOut - 1);
    // One second before the time-out the number is still 3, so the count stands still while the
    // video is awaited.
    EXPECT_EQ(game.TextOf("UIResurgence/Time"), "3");
    game.WaitFor("EndFight", 6);
}

// Counts the events of the effect. The handlers are added in the constructor for this very object,
// so it must exist before the effect starts, and a copy would hear nothing.
struct FlyInCounter : Object {
    FlyInCounter() {
        EventManager::Add(EventEnum::MoneyEffectPlayUpdate, this, &FlyInCounter::OnArrival);
        EventManager::Add(EventEnum::MoneyEffectPlayComplete, this, &FlyInCounter::OnEnd);
    }
    void OnArrival(MoneyType) { ++arrivals; }
    void OnEnd() { ++ends; }

    int arrivals = 0, ends = 0;
};

TEST(FlyIn, AnnouncesEachIconAndItsEndOnce) {
    PageGame game("UIMoneyEffect");
    FlyInCounter heard;
    MoneyEffectMgr::GetInstance().ShowMoneyEffect({}, MoneyType::Diamond);
    // The icons are counted right after the start, while they are all still children of the node;
    // four seconds later the page is gone.
    const int icons = game.Find("UIHuoBi").ChildCount();
    game.Wait(4);
    EXPECT_EQ(heard.arrivals, icons);
    EXPECT_EQ(heard.ends, 1);
    game.ExpectNo("UIMoneyEffect");
}

TEST(LevelResult, PaysOneRewardOnceWhateverIsPressed) {
    // Emits the click directly, without a pointer, so that two clicks can follow each other with
    // no frame in between.
    const auto click = [](PageGame& game, const char* button) {
        game.Find(button).Require<Button>().onClick.Emit();
    };
    // The number is how many times the reward is due: 3 after a video watched to its end, 1 after
    // a plain or a skipped one. Whichever button counts first, the other must add nothing.
    const std::pair<std::function<void(PageGame&)>, int> cases[] = {
        {[](PageGame& game) { game.Tap("RewardBtn"), game.Tap("DoubleBtn"); }, 1},
        {[](PageGame& game) { game.WatchVideo("DoubleBtn"), game.Tap("RewardBtn"); }, 3},
        // Both before the video has opened.
        {[&](PageGame& game) { click(game, "DoubleBtn"), click(game, "RewardBtn"); }, 1},
        {[](PageGame& game) {
             StandInAdNetwork::behaviour = AdBehaviour::Skip;
             game.WatchVideo("DoubleBtn"), game.Tap("RewardBtn");
         },
         1}};
    for (const auto& [press, times] : cases) {
        PageGame game("UIEndFight");
        game.Expect("LevelText", "Level 1");
        // The text starts with two characters that are not part of the number.
        const int reward = std::stoi(game.TextOf("Content/MoneyText").substr(2));
        const int expected = GarageDiamonds() + times * reward;
        press(game);
        ASSERT_TRUE(game.WaitUntil(
            [&] { return game.TextOf("UICurrency/DiamondText") == std::to_string(expected); }));
        game.WaitFor("MenuForm");
        // A second payment or a second rise of the level could arrive late, so the figures are
        // checked again after five more seconds.
        game.Wait(5);
        game.ExpectNo("EndFight");
        EXPECT_EQ(GarageDiamonds(), expected);
        EXPECT_EQ(PlayerDataModule::Get().GameLevel(), 2);
        EXPECT_EQ(PrefsUtility::GetGuideState(), 1);
    }
}

TEST(EndlessResult, PaysThePickupsWhichTheWayBackBringsToTheGarage) {
    for (const int times : {1, 2}) {
        PageGame game("UIEndlessEndFight");
        game.Expect("TitleText", "NEW RECORD");
        EXPECT_EQ(game.Player().iCurEndlessNum, 2);
        const int diamonds = GarageDiamonds();
        const Decimal money = game.Player().nOwnMoney;
        if (times == 2)
            game.WatchVideo("DoubleBtn");
        else
            game.Tap("RewardBtn");
        // The money is there as soon as the button has been used, 1250 for each multiple. The
        // diamonds, 4 for each multiple, are compared at the end, once the garage is open.
        EXPECT_EQ(game.Player().nOwnMoney, money + 1250 * times);

        // The same run again: no record, and nothing left to pay.
        game.Player().iCurEndlessNum = 0;
        // The page is shown a second time without a new run in between. The count of endless runs
        // was set to 0 just before and has to stay there, which shows that the run is not counted
        // twice.
        PageMgr::ShowPage<UIEndlessEndFight>();
        game.Wait(2);
        game.Expect("GetNewCarText");
        game.ExpectNo("DoubleBtn");
        EXPECT_EQ(game.Player().iCurEndlessNum, 0);
        game.Tap("OKBtn");

        game.Wait(0.4);
        game.Tap("GarageBtn");
        game.Expect("MenuForm");
        game.ExpectNo("Progress/ProgressText");
        EXPECT_EQ(GarageDiamonds(), diamonds + 4 * times);
    }
}

}  // namespace
