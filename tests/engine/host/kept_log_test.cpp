#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "engine/host/host.h"
#include "tests/support/log_watch.h"
#include "tests/support/patience.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Text(const std::string& path) { return std::string(AsText(ReadFile(path).value())); }

Host StartKeepingTheLog(const TempDir& folder) {
    return Host({.dataDir = folder.Path(), .keepLog = true});
}

TEST(KeptLog, HoldsEveryLineOfARunAndTheLastRunBesideIt) {
    const TempDir folder;
    LogWatch log;
    folder.Write("preferences.db", "not a store");
    {
        const Host host = StartKeepingTheLog(folder);
        Console::Info("first run");
        std::thread([] { Console::Info("from a helper"); }).join();
    }
    EXPECT_EQ(log.Take("cannot be read"), 1);
    const std::string first = Text(folder / LaunchOptions::kLogFile);
    EXPECT_NE(first.find("warning: The saved game cannot be read"), first.npos) << first;
    EXPECT_NE(first.find("first run\nfrom a helper\n"), first.npos) << first;

    const Host host = StartKeepingTheLog(folder);
    Console::Error("second run");
    EXPECT_EQ(log.Take("second run"), 1);

    // A second game on the folder is refused before it touches the logs.
    EXPECT_TRUE(EndsWithin(10, [&] {
        try {
            const Host second = StartKeepingTheLog(folder);
            return false;
        } catch (const std::runtime_error&) {
            return true;
        }
    }));
    EXPECT_EQ(Text(folder / LaunchOptions::kLogFile), "error: second run\n");
    EXPECT_EQ(Text(folder / LaunchOptions::kPreviousLogFile), first);
}

TEST(KeptLog, IsMadeAnewWhateverStoodInItsPlace) {
    const struct {
        const char* what;
        std::function<void(const std::string& path)> make;
    } cases[] = {
        {"a named pipe", [](const auto& path) { mkfifo(path.c_str(), 0600); }},
        {"a link to a file", [](const auto& path) { fs::create_symlink("elsewhere", path); }},
        {"a folder", [](const auto& path) { fs::create_directory(path); }},
    };
    for (const auto& c : cases) {
        const TempDir folder;
        folder.Write("elsewhere", "untouched");
        const std::string path = folder / LaunchOptions::kLogFile;
        c.make(path);
        ASSERT_TRUE(EndsWithin(10, [&] {
            const Host host = StartKeepingTheLog(folder);
            Console::Info("kept");
            return true;
        })) << c.what;
        EXPECT_EQ(Text(path), "kept\n") << c.what;
        EXPECT_EQ(Text(folder / "elsewhere"), "untouched") << c.what;
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / LaunchOptions::kPreviousLogFile)))
            << c.what;
    }
}

TEST(KeptLog, StopsWithALastLineOnceItIsFull) {
    const TempDir folder;
    const std::string path = folder / LaunchOptions::kLogFile;
    Console::KeepIn(path, folder / LaunchOptions::kPreviousLogFile, /*mostBytes=*/100);
    for (int line = 0; line < 1000; ++line) Console::Info("0123456789");
    Console::KeepIn(folder / "other.log", folder / "other.previous.log");

    const std::string text = Text(path);
    EXPECT_EQ(text.substr(0, 22), "0123456789\n0123456789\n");
    EXPECT_LT(text.size(), 200u);
    EXPECT_TRUE(
        text.ends_with("The log stops here, as it is full. The terminal still shows "
                       "warnings and errors.\n"))
        << text;
}

}  // namespace
}  // namespace engine
