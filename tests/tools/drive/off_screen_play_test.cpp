// What `./play` plays when there is no display.

#include <gmock/gmock.h>

#include "tests/game/garage/garage_game.h"
#include "tests/support/temp_dir.h"
#include "tools/drive/script.h"

namespace {

constexpr const char* kFirstLaunch = "tests/scripts/first-launch.drive";
constexpr const char* kReturningPlayer = "tests/scripts/saved/returning-player.drive";
constexpr int64_t kHourMs = 3'600'000;

drive::Script ScriptFile(const std::string& path) {
    const std::optional<engine::Bytes> text = engine::ReadFile(path);
    if (!text) throw std::runtime_error("Cannot read " + path);
    return drive::Script(engine::AsText(*text), path);
}

TEST(OffScreenPlay, TakesUpTheGameOfAFirstLaunchAnHourLater) {
    const TempDir folder, shots;
    {
        drive::Driver first({.launch = {.dataDir = folder.Path()}, .outDir = shots.Path()});
        ScriptFile(kFirstLaunch).PlayToTheEnd(first);
    }
    drive::Driver later({.launch = {.dataDir = folder.Path()},
                         .outDir = shots.Path(),
                         .wallMs = engine::VirtualClock::kDefaultWallMs + kHourMs});
    ScriptFile(kReturningPlayer).PlayToTheEnd(later);
}

TEST(OffScreenPlay, TakesUpAGamePastTheGuideWhateverItsBoard) {
    // With no space for a purchase, and far down the roads.
    const SavedGarage garages[] = {
        {.cars = {1, 2, 3, 4, 1, 2}, .level = 2, .maxCar = 4, .mapLevel = 3},
        {.cars = {7, 6, 5, 5}, .level = 8, .maxCar = 7, .gold = "90000000", .mapLevel = 40}};
    const TempDir shots;
    for (const SavedGarage& garage : garages) {
        GarageGame game(garage, {.outDir = shots.Path()});
        ScriptFile(kReturningPlayer).Play(game);
    }
}

}  // namespace
