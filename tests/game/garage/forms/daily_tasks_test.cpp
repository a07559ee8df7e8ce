/*
 * Counts wins, plays and merges through PrefsUtility and reads from the task form what they are
 * worth. The tests move the game's clock with Away and then call Reopen, so that the form is built
 * from the stored counts and the new time. Together they pin down when a day of tasks ends, what
 * is lost with it, and that neither a changed clock nor a changed time zone pays a task twice.
 */
#include "tests/game/garage/garage_game.h"
#include "tests/support/temp_dir.h"
#include "tests/support/time_zone.h"

namespace {

constexpr int kDay = 86'400;

// Works whether or not the tasks are open. An absence may bring up the offline reward, so that is
// claimed before the task button is tapped.
void Reopen(GarageGame& game) {
    if (game.Shows("BtnReturn")) game.Tap("BtnReturn");
    game.Wait(1);
    if (game.Shows("OffLineRewardForm")) game.Tap("BtnGetReward");
    game.Frames(2);
    game.Tap("BtnTaskPop");
    game.Wait(1);
}

void Repeat(int times, void (*count)()) {
    for (int i = 0; i < times; ++i) count();
}

}  // namespace

TEST(DailyTasks, EachFinishedTaskPaysOnceADay) {
    GarageGame game(SavedGarage{});
    const int diamonds = game.Assets().Diamond;
    Repeat(12, &PrefsUtility::SetDailyWinGame);
    Repeat(20, &PrefsUtility::SetDailyCombineCar);
    Reopen(game);
    // Twelve wins count as 10 of 10, since progress stops at the goal. Task3 counts the finished
    // tasks among the other three, claimed or not: Task1 and Task2 make it 2 of 3.
    game.Expect("Task1", "10 / 10");
    game.Expect("Task3", "2 / 3");
    game.ExpectNo("Task0/BtnAward");
    game.ExpectNo("Task3/BtnAward");
    game.Tap("Task1/BtnAward");
    // The second tap must pay nothing, so the diamonds rise by 2 and not by 4.
    game.Tap("Task1/BtnAward");
    EXPECT_EQ(game.Assets().Diamond, diamonds + 2);

    // The plays finish Task0, and with it Task3. The loop then taps all four, but Task1 is already
    // claimed, so the other three bring the 6 diamonds that lift the total from 2 to 8.
    Repeat(5, &PrefsUtility::SetDailyPlayGame);
    Reopen(game);
    game.Expect("Task1/Claimed");
    for (int task = 0; task < 4; ++task) game.Tap(engine::Format("Task{0}/BtnAward", task));
    EXPECT_EQ(game.Assets().Diamond, diamonds + 8);
    EXPECT_FALSE(MenuForm::CanShowTaskRedPoint());
}

TEST(DailyTasks, BeginAnewEveryTwentyFourHoursAndGrowForFourDays) {
    GarageGame game(SavedGarage{});
    // Each row moves the clock on from where the row before left it. The first stops two minutes
    // short of a full day, and the second crosses that line.
    const struct {
        int secondsLater;
        const char *merges, *award;
    } days[] = {
        {kDay - 120, "1 / 20", "X 2"},
        {120, "0 / 30", "X 2"},
        {4 * kDay, "0 / 80", "X 5"},
        {-9 * kDay, "1 / 80", "X 5"},  // Before the first start: the day reached stays.
    };
    for (const auto& day : days) {
        // Counted before the clock moves, so this merge shows as 1 if the day stays and as 0 if a
        // new one begins.
        PrefsUtility::SetDailyCombineCar();
        game.Away(day.secondsLater);
        Reopen(game);
        game.Expect("Task2/Progress", day.merges);
        game.Expect("Task2/Award", day.award);
        game.Tap("BtnReturn");
    }
}

TEST(DailyTasks, AClockSetBackKeepsTheDayWithItsProgressAndItsClaims) {
    GarageGame game(SavedGarage{});
    // A minute into the second day, where the goal is 30 merges.
    game.Away(kDay + 60);
    Reopen(game);
    Repeat(30, &PrefsUtility::SetDailyCombineCar);
    Reopen(game);
    const int diamonds = game.Assets().Diamond;
    game.Tap("Task2/BtnAward");
    EXPECT_EQ(game.Assets().Diamond, diamonds + 2);

    // Back a day and forward again: no time at all, as the clock counts it.
    for (const int shift : {-kDay, kDay}) {
        SCOPED_TRACE(shift);
        game.Tap("BtnReturn");
        game.Away(shift);
        Reopen(game);
        game.Expect("Task2/Progress", "30 / 30");
        game.Expect("Task2/Claimed");
        EXPECT_EQ(PrefsUtility::GetDailyTaskInfo().DailyCount, 1);
    }
    // The day is still the claimed one, so another 30 merges must not earn the award again.
    Repeat(30, &PrefsUtility::SetDailyCombineCar);
    Reopen(game);
    game.Tap("Task2/BtnAward");
    EXPECT_EQ(game.Assets().Diamond, diamonds + 2);

    game.Tap("BtnReturn");
    // Now two days and a minute after the start: progress and claim are cleared, and the goal is
    // 50.
    game.Away(kDay);
    Reopen(game);
    game.Expect("Task2/Progress", "0 / 50");
    game.ExpectNo("Task2/Claimed");
}

TEST(DailyTasks, TheDayDoesNotMoveInANewTimeZone) {
    // Berlin's clocks are an hour ahead of London's. Going west, a day counted in local time would
    // seem to be at kDay + 1800 - 3600, before the change of day; going east, at 2 * kDay - 1800 +
    // 3600, already past the next one. Both trips must stay within the second day.
    const struct {
        const char *left, *arrived;
        int later;  ///< Seconds after the first start.
    } trips[] = {{TimeZone::kBerlin, TimeZone::kLondon, kDay + 1800},
                 {TimeZone::kLondon, TimeZone::kBerlin, 2 * kDay - 1800}};
    for (const auto& trip : trips) {
        SCOPED_TRACE(trip.arrived);
        const TempDir folder;
        TimeZone zone(trip.left);
        {
            // The inner scope destroys this game before the next one starts on the same folder.
            GarageGame game(SavedGarage{}, {.launch = {.dataDir = folder.Path()}});
            Reopen(game);
            game.Tap("BtnReturn");
            game.Away(kDay + 1800);
            Reopen(game);
            Repeat(30, &PrefsUtility::SetDailyCombineCar);
            Reopen(game);
            game.Tap("Task2/BtnAward");
            game.Quit();
        }
        zone.Set(trip.arrived);
        // Started from a Setup alone, which stores no new garage, so the game finds what the first
        // one left.
        GarageGame game(drive::Setup{.launch = {.dataDir = folder.Path()}});
        game.Away(trip.later);
        Reopen(game);
        game.Expect("Task2/Progress", "30 / 30");
        game.Expect("Task2/Claimed");
    }
}
