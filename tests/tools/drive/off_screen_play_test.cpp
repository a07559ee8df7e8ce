// What `./play` plays when there is no display.

#include <gmock/gmock.h>

#include "game/data/player/prefs_utility.h"
#include "tests/game/garage/garage_game.h"
#include "tests/support/temp_dir.h"
#include "tools/drive/script.h"

namespace {

constexpr const char* kFirstLaunch = "tests/scripts/first-launch.drive";
constexpr const char* kWelcomeBack = "tests/scripts/saved/welcome-back.drive";
constexpr const char* kReturningPlayer = "tests/scripts/saved/returning-player.drive";
constexpr int64_t kHourMs = 3'600'000;

std::string TextOf(const std::string& path) {
    const std::optional<engine::Bytes> text = engine::ReadFile(path);
    if (!text) throw std::runtime_error("Cannot read " + path);
    return std::string(engine::AsText(*text));
}

/// What `./play` plays on a game past the guide.
drive::Script Returning() {
    return drive::Script(TextOf(kWelcomeBack) + TextOf(kReturningPlayer), "returning");
}

TEST(OffScreenPlay, TakesUpTheGameOfAFirstLaunchAnHourLater) {
    const TempDir folder, shots;
    {
        drive::Driver first({.launch = {.dataDir = folder.Path()}, .outDir = shots.Path()});
        drive::Script(TextOf(kFirstLaunch), kFirstLaunch).PlayToTheEnd(first);
    }
    drive::Driver later({.launch = {.dataDir = folder.Path()},
                         .outDir = shots.Path(),
                         .wallMs = engine::VirtualClock::kDefaultWallMs + kHourMs});
    Returning().PlayToTheEnd(later);
}

// A game left during the guide is taken up, as `./play` does, where the first launch names its
// step.
TEST(OffScreenPlay, TakesUpAGameLeftAtAnyStepOfTheGuide) {
    const std::string firstLaunch = TextOf(kFirstLaunch);
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        const size_t from = firstLaunch.find(engine::Format("# The guide's step {0}.\n", step));
        ASSERT_NE(from, std::string::npos);
        const TempDir folder, shots;
        {
            drive::Driver left({.launch = {.dataDir = folder.Path()}, .outDir = shots.Path()});
            // The player leaves a few seconds later.
            drive::Script(firstLaunch.substr(0, from) + "wait 3\n", "left").Play(left);
            EXPECT_EQ(PrefsUtility::GetGuideState(), step);
        }
        drive::Driver later({.launch = {.dataDir = folder.Path()},
                             .outDir = shots.Path(),
                             .wallMs = engine::VirtualClock::kDefaultWallMs + kHourMs});
        drive::Script(TextOf(kWelcomeBack) + firstLaunch.substr(from), "taken up")
            .PlayToTheEnd(later);
    }
}

TEST(OffScreenPlay, TakesUpAGamePastTheGuideWhateverItsBoard) {
    // With no space for a purchase, and far down the roads.
    const SavedGarage garages[] = {
        {.cars = {1, 2, 3, 4, 1, 2}, .level = 2, .maxCar = 4, .mapLevel = 3},
        {.cars = {7, 6, 5, 5}, .level = 8, .maxCar = 7, .gold = "90000000", .mapLevel = 40}};
    const TempDir shots;
    for (const SavedGarage& garage : garages) {
        GarageGame game(garage, {.outDir = shots.Path()});
        Returning().Play(game);
    }
}

}  // namespace
