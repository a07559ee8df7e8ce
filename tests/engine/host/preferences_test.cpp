#include "engine/host/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/random.h"
#include "engine/host/preference_file.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

class StoredPreferences : public testing::Test {
protected:
    Host Start() const { return Host({.dataDir = folder.Path()}); }

    LogWatch log;
    TempDir folder;
};

TEST_F(StoredPreferences, KeepEachKindOfValueAndRefuseASecondGame) {
    {
        const Host host = Start();
        Preferences::SetInt("int", -7);
        Preferences::SetFloat("float", 2);
        Preferences::SetString("it's", "010");
        Preferences::SetInt("removed", 1);
        Preferences::Commit();
        Preferences::Remove("removed");
    }
    const Host host = Start();
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("it's"), "010");
    EXPECT_FALSE(Preferences::Has("removed"));
    EXPECT_THROW(PreferenceFile{folder.Path()}, std::runtime_error);
}

TEST_F(StoredPreferences, AValueOfAnotherKindIsKeptAsideAndReadsAsMissing) {
    const PreferenceValues stored = {{"text", "12"},
                                     {"whole", int64_t{123'456'789}},
                                     {"number", 1.5},
                                     {"huge", int64_t{1} << 40},
                                     {"round", int64_t{3}}};
    PreferenceFile(folder.Path()).Write(stored, {"text", "whole", "number", "huge", "round"});
    const Host host = Start();
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
    EXPECT_EQ(Preferences::GetString("whole", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("number", 5), 5);
    EXPECT_EQ(Preferences::GetInt("huge", 5), 5);
    for (const std::string key : {"text", "whole", "number", "huge"}) {
        EXPECT_FALSE(Preferences::Has(key)) << key;
        EXPECT_EQ(Preferences::All().at(key + "_damaged"), stored.at(key)) << key;
        EXPECT_EQ(log.Take("'" + key + "' was damaged"), 1) << key;
    }
    EXPECT_EQ(Preferences::GetFloat("round"), 3);
    EXPECT_EQ(Preferences::GetInt("round"), 3);
    EXPECT_EQ(log.Take("damaged"), 0);
}

TEST_F(StoredPreferences, AKillLeavesThoseOfOneWholeFrame) {
    Random random(3);
    int lastFrame = 0;
    for (int round = 0; round < 25; ++round) {
        int running[2];
        ASSERT_EQ(pipe(running), 0);
        const pid_t game = fork();
        if (game == 0) {
            Host host = Start();
            for (int frame = Preferences::GetInt("cars") + 1;; ++frame) {
                Preferences::SetInt("cars", frame);
                Preferences::SetString("board", std::string(frame % 9000, 'c'));
                Preferences::SetInt("gold", -frame);
                host.Frame();
                close(std::exchange(running[1], -1));
            }
        }
        close(running[1]);
        char nothing;
        ASSERT_EQ(read(running[0], &nothing, 1), 0);
        close(running[0]);
        usleep(random.Next(0, 20'000));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const Host host = Start();
        const int frame = Preferences::GetInt("cars");
        EXPECT_GT(frame, std::exchange(lastFrame, frame));
        EXPECT_EQ(Preferences::GetInt("gold"), -frame);
        EXPECT_EQ(std::ssize(Preferences::GetString("board")), frame % 9000);
    }
}

TEST_F(StoredPreferences, AnUnreadableFileIsSetAsideAndTheGameStartsAsNew) {
    const std::string rubbish(5000, 'x');
    folder.Write("preferences.db", rubbish);
    {
        const Host host = Start();
        EXPECT_EQ(log.Take("the game starts as new"), 1);
        Preferences::SetInt("level", 2);
    }
    EXPECT_EQ(AsText(ReadFile(folder / "preferences.db.unreadable-1").value()), rubbish);
    const Host host = Start();
    EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(StoredPreferences, AFullDiskIsReportedOnceAndNothingIsLostWhenItClears) {
    std::signal(SIGXFSZ, SIG_IGN);
    Console::PrintFrom(Severity::Error);  // The log may be a file too.
    rlimit roomy;
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{0, roomy.rlim_max};
    {
        const Host host = Start();
        Preferences::SetInt("old", 1);
    }
    setrlimit(RLIMIT_FSIZE, &full);
    {
        Host host = Start();
        for (int frame = 0; frame < 3; ++frame) {
            Preferences::SetInt("new" + std::to_string(frame), Preferences::GetInt("old"));
            host.Frame();
        }
        setrlimit(RLIMIT_FSIZE, &roomy);
        EXPECT_EQ(log.Take("Progress cannot be saved"), 1);
    }
    const Host host = Start();
    EXPECT_EQ(Preferences::GetInt("new0") + Preferences::GetInt("new2"), 2);
}

}  // namespace
}  // namespace engine
