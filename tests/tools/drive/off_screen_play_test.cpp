// What `./play` plays when there is no display.

#include <gmock/gmock.h>

#include "game/garage/guide_manager.h"
#include "tests/game/garage/garage_game.h"
#include "tests/support/temp_dir.h"
#include "tools/drive/take_up.h"

namespace {

constexpr const char* kFirstLaunch = "tests/scripts/first-launch.drive";
constexpr int64_t kHourMs = 3'600'000;

std::string TextOf(const std::string& path) {
    const std::optional<engine::Bytes> text = engine::ReadFile(path);
    if (!text) throw std::runtime_error("Cannot read " + path);
    return std::string(engine::AsText(*text));
}

/// As `./play` takes up a game.
drive::TakeUp AsPlay() {
    return {drive::Script(TextOf(kFirstLaunch), kFirstLaunch), "tests/scripts/saved"};
}

/// Plays it as `./play` does, and returns what it said it plays.
std::string TakeUp(drive::Driver& driver) {
    std::string plays;
    AsPlay().Play(driver, [&](std::string_view what) { plays = what; });
    return plays;
}

TEST(OffScreenPlay, PlaysTheFirstLaunchAndTakesUpItsGameAnHourLater) {
    const TempDir folder, shots;
    {
        drive::Driver first({.launch = {.dataDir = folder.Path()}, .outDir = shots.Path()});
        EXPECT_EQ(TakeUp(first), "plays the first launch");
    }
    drive::Driver later({.launch = {.dataDir = folder.Path()},
                         .outDir = shots.Path(),
                         .wallMs = engine::VirtualClock::kDefaultWallMs + kHourMs});
    EXPECT_EQ(TakeUp(later), "takes up this game as its player would");
}

// The game says where its player left the guide, and the first launch plays on from that step.
TEST(OffScreenPlay, TakesUpAGameLeftAtAnyStepOfTheGuide) {
    const drive::Script& firstLaunch = AsPlay().firstLaunch;
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        const TempDir folder, shots;
        {
            drive::Driver left({.launch = {.dataDir = folder.Path()}, .outDir = shots.Path()});
            firstLaunch.Before(engine::Format("guide-step {0}", step)).Play(left);
            // The player leaves a few seconds later.
            left.Wait(3);
            EXPECT_EQ(static_cast<int>(GuideManager::State()), step);
        }
        drive::Driver later({.launch = {.dataDir = folder.Path()},
                             .outDir = shots.Path(),
                             .wallMs = engine::VirtualClock::kDefaultWallMs + kHourMs});
        EXPECT_EQ(TakeUp(later), "takes up this game where its player left the guide");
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
        EXPECT_EQ(TakeUp(game), "takes up this game as its player would");
    }
}

}  // namespace
