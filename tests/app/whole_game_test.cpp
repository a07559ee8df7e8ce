/*
 * Plays the whole game from a saved garage with scripted random input and checks what is left
 * behind. The first test compares the preferences and the picture of two runs. The second records
 * the preferences before each frame, kills a child process in the middle of the same play, and
 * looks for the child's file among the recorded states; this works only because a seed fixes the
 * play. The last one loads a dictionary in two languages.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "engine/host/preferences.h"
#include "framework/resource/localization_mod.h"
#include "game/data/assets/localization_extension.h"
#include "tests/game/garage/garage_game.h"
#include "tests/support/log_watch.h"
#include "tests/support/temp_dir.h"
#include "tools/drive/script.h"

namespace {

using engine::Preferences;
using engine::PreferenceValues;

const SavedGarage kBusyGarage{
    .cars = {1, 1, 2, 2, 3, 5}, .level = 3, .maxCar = 5, .gold = "900000"};
constexpr const char* kRandomPlay = "monkey 40\naway 5000\nmonkey 40";

TEST(WholeGame, TwoRunsFromOneSeedEndInTheSameStateAndPicture) {
    const auto play = [](uint64_t seed) {
        GarageGame game(kBusyGarage, {.launch = {.seed = seed}});
        drive::Script(kRandomPlay).Play(game);
        return std::pair(Preferences::All(), game.GetHost().GetDevices().display->Capture());
    };
    const auto first = play(5);
    // EXPECT_TRUE keeps a failure from printing the whole picture.
    EXPECT_TRUE(play(5) == first);
    // Without this, a play that ignored its seed would pass the check above.
    EXPECT_NE(play(6).first, first.first);
}

// Set CORVANE_KILLS for a longer trial.
TEST(WholeGame, AKillLeavesAStateThatTheGamePassedThrough) {
    const char* asked = std::getenv("CORVANE_KILLS");
    // A fixed seed picks the same frames and fuses in each run of the test; the timer itself runs
    // in real time, so the exact point of the kill still varies.
    engine::Random chance(1);
    engine::Console::PrintFrom(engine::Severity::Warning);
    for (int round = 0; round < (asked ? std::atoi(asked) : 6); ++round) {
        const TempDir folder;
        const drive::Setup setup{.launch = {.seed = 100u + round}};
        std::set<PreferenceValues> passedThrough;
        int frames = 0;
        {
            GarageGame game(kBusyGarage, setup);
            game.beforeFrame.Connect([&] {
                passedThrough.insert(Preferences::All());
                ++frames;
            });
            drive::Script(kRandomPlay).Play(game);
            game.Frames();
        }

        // The same play again, which a timer ends somewhere in the frames after a random one.
        const int lastSafeFrame = chance.Next(frames - 500);
        // In microseconds. The 1 matters, because ualarm(0, 0) would set no alarm.
        const suseconds_t fuse = 1 + chance.Next(1000);
        const pid_t victim = fork();
        if (victim == 0) {
            drive::Setup own = setup;
            own.launch.dataDir = folder.Path();
            GarageGame game(kBusyGarage, own);
            game.beforeFrame.Connect([&, frame = 0]() mutable {
                if (frame++ == lastSafeFrame) ualarm(static_cast<useconds_t>(fuse), 0);
                if (frame == frames - 1) pause();
            });
            drive::Script(kRandomPlay).Play(game);
            // Keeps a child that outlived its timer from running on into the parent's checks; its
            // normal exit then fails the assertion on SIGALRM.
            _exit(0);
        }
        int status = 0;
        waitpid(victim, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM);

        const LogWatch noWarnings;
        // Compares the whole set of values, so a file that mixed two states would match none of
        // them.
        EXPECT_TRUE(passedThrough.contains(engine::PreferenceFile(folder.Path()).Read())) << round;
        // A day later: a clock behind the time that the game had counted is warned of.
        GarageGame restarted(
            drive::Setup{.launch = {.dataDir = folder.Path()},
                         .wallMs = engine::VirtualClock::kDefaultWallMs + 86'400'000});
    }
}

TEST(WholeGame, EachLanguageLoadsItsDictionaryFromItsOwnVariant) {
    const std::pair<engine::Language, const char*> cases[] = {
        {engine::Language::English, "Merge cars"},
        {engine::Language::ChineseTraditional, "合成汽車"}};
    for (const auto& [language, words] : cases) {
        GarageGame game(drive::Setup{.launch = {.language = language}});
        LocalizationExtension::LoadDictionary("Default");
        game.Wait(0.2);
        EXPECT_TRUE(Bastrel::Mod::Localization->Get("Game.Description").starts_with(words));
    }
}

}  // namespace
