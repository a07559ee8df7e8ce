/*
 * Starts hosts on a temporary folder and reads the log files they leave. A start turns the last
 * run's log into the previous one and begins a new one; what is not a plain file in either place
 * is first moved aside under a numbered name, or, if that fails, the log is given up with a
 * warning. A Host holds its folder while it lives, so a run ends only when its object goes out of
 * scope.
 */
#include <fmt/core.h>
#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "engine/host/host.h"
#include "tests/support/child_process.h"
#include "tests/support/log_watch.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The copy is needed because the bytes read last only until the end of this expression.
std::string Text(const std::string& path) { return std::string(AsText(ReadFile(path).value())); }

Host StartKeepingTheLog(const TempDir& folder) {
    return Host({.dataDir = folder.Path(), .keepLog = true});
}

TEST(KeptLog, HoldsEveryLineOfARunAndTheLastRunBesideIt) {
    const TempDir folder;
    LogWatch log;
    // Damaged on purpose, so that a warning comes up while the host starts and must be in the file
    // too.
    folder.Write("preferences.db", "not a store");
    {
        const Host host = StartKeepingTheLog(folder);
        Console::Info("first run");
        // Joined at once, which fixes the order of the two lines.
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
    // The text is this line alone: the refused start has added nothing and turned nothing over,
    // and the damaged store is not warned about again.
    EXPECT_EQ(Text(folder / LaunchOptions::kLogFile), "error: second run\n");
    EXPECT_EQ(Text(folder / LaunchOptions::kPreviousLogFile), first);
}

TEST(KeptLog, SetsAsideWhatStandsInThePlaceOfEitherLogAndIsMadeAnewAtEveryStart) {
    // A folder with content, which shows later that it was moved whole.
    const auto fill = [](const std::string& path) {
        fs::create_directory(path);
        WriteFile(path + "/inside", AsBytes("kept"));
    };
    const auto file = [](const std::string& path) { WriteFile(path, AsBytes("last run\n")); };
    const struct {
        const char* what;  ///< What stands in the way, as the warning says it.
        bool inPrevious;   ///< In the place of the previous log; the log is a file.
        std::function<void(const std::string& path)> make;
    } cases[] = {
        {"it is a named pipe, not a file", false,
         [](const auto& path) { mkfifo(path.c_str(), 0600); }},
        {"it is a link, not a file", false,
         [](const auto& path) { fs::create_symlink("elsewhere", path); }},
        {"it is a folder, not a file", false, fill},
        {"it is a folder, not a file", true, fill},
        {"it is a named pipe, not a file", true,
         [](const auto& path) { mkfifo(path.c_str(), 0600); }},
        {"it is a link, not a file", true,
         [](const auto& path) { fs::create_symlink("elsewhere", path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.inPrevious ? " (previous)" : ""));
        const TempDir folder;
        // The links point here; a log written through one would change this text.
        folder.Write("elsewhere", "untouched");
        const std::string log = folder / LaunchOptions::kLogFile;
        const std::string previous = folder / LaunchOptions::kPreviousLogFile;
        const std::string inTheWay = c.inPrevious ? previous : log;
        file(c.inPrevious ? log : previous);
        c.make(inTheWay);
        // Taken without following a link, so that a link counts as itself.
        const auto kind = fs::symlink_status(inTheWay).type();
        LogWatch watch;
        for (const char* run : {"first", "second"}) {
            // Opening a pipe for writing waits for a reader, so a start that did so would hang;
            // hence the time limit.
            ASSERT_TRUE(EndsWithin(10, [&] {
                const Host host = StartKeepingTheLog(folder);
                Console::Info(run);
                return true;
            })) << run;
            EXPECT_TRUE(Text(log).ends_with(std::string(run) + "\n")) << Text(log);
        }
        const std::string warning =
            fmt::format("'{}' is set aside as '{}.unreadable-1' ({}).", inTheWay, inTheWay, c.what);
        // The first run gives the warning; by now the second has made that log the previous one.
        EXPECT_NE(Text(previous).find("warning: " + warning + "\n"), std::string::npos)
            << Text(previous);
        EXPECT_EQ(fs::symlink_status(inTheWay + ".unreadable-1").type(), kind);
        EXPECT_EQ(Text(folder / "elsewhere"), "untouched");
        if (kind == fs::file_type::directory) {
            EXPECT_EQ(Text(inTheWay + ".unreadable-1/inside"), "kept");
        }
    }
}

TEST(KeptLog, SaysWhyWhenWhatIsInTheWayCannotBeMoved) {
    // A name of 250 letters has no room for the number of a copy set aside.
    const TempDir folder;
    // With .unreadable-1 the name would have 250 + 13 = 263 letters, above the usual limit of 255.
    const std::string longName = folder / std::string(250, 'x');
    const std::string other = folder / "corvane.log";
    fs::create_directory(longName);
    WriteFile(other, AsBytes("last run\n"));
    const struct {
        std::string log, previous, reason;
    } cases[] = {
        {longName, folder / "previous.log",
         fmt::format("'{}' is in the way: it is a folder, not a file, and it cannot be set aside: "
                     "File name too long",
                     longName)},
        {other, longName,
         fmt::format("'{}' is in the way: it is a folder, not a file, and it cannot be set aside: "
                     "File name too long",
                     longName)},
    };
    // One folder serves both cases, so it must survive the first.
    for (const auto& c : cases) {
        LogWatch log;
        Console::KeepIn(c.log, c.previous);
        EXPECT_EQ(log.Take(fmt::format("The log cannot be kept in '{}' ({}).", c.log, c.reason)),
                  1);
        EXPECT_TRUE(fs::is_directory(longName));
    }
    // In the second case this log has nowhere to go, so it is left as it was and not begun anew.
    EXPECT_EQ(Text(other), "last run\n");
}

TEST(KeptLog, StopsWithALastLineOnceItIsFull) {
    const TempDir folder;
    const std::string path = folder / LaunchOptions::kLogFile;
    // Each line takes 11 bytes, so nine fit into 100; with the closing line of 81 that makes 180,
    // under the 200 checked below.
    Console::KeepIn(path, folder / LaunchOptions::kPreviousLogFile, /*mostBytes=*/100);
    for (int line = 0; line < 1000; ++line) Console::Info("0123456789");
    // From here the console writes elsewhere, so the file read below is finished.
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
