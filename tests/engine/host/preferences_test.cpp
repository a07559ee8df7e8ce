#include "engine/host/preferences.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/host/preference_file.h"
#include "engine/host/preference_file_layer.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_reads.h"
#include "tests/support/in_the_way.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kGameTable = "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)";

/// Runs `sql` on the store at `path`, as another program might, and returns the first column of
/// its last row.
std::string Sql(const std::string& path, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    std::string last;
    char* error = nullptr;
    const auto keep = [](void* last, int, char** row, char**) {
        *static_cast<std::string*>(last) = row[0] ? row[0] : "";
        return 0;
    };
    sqlite3_exec(database, sql, keep, &last, &error);
    EXPECT_EQ(error, nullptr) << error << " in " << sql;
    sqlite3_free(error);
    sqlite3_close(database);
    return last;
}

/// The number that the next file opened gets.
int LowestFreeDescriptor() {
    const int lowest = open("/dev/null", O_RDONLY);
    close(lowest);
    return lowest;
}

bool IsTheNullDevice(int descriptor) {
    struct stat facts {};
    struct stat null {};
    return fstat(descriptor, &facts) == 0 && stat("/dev/null", &null) == 0 &&
           S_ISCHR(facts.st_mode) && facts.st_rdev == null.st_rdev;
}

/// Writes `bytes` over what is at `offset` in the file at `path`.
void Overwrite(const std::string& path, std::streamoff offset, std::string_view bytes) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file.write(bytes.data(), std::ssize(bytes));
}

/// A save of `older` whose log holds `newest` on top, as a game that was killed leaves it.
void SaveWithALog(const std::string& folder, const PreferenceValues& older,
                  const PreferenceValues& newest) {
    const auto keys = [](const PreferenceValues& values) {
        PreferenceKeys keys;
        for (const auto& [key, value] : values) keys.insert(key);
        return keys;
    };
    PreferenceFile(folder).Write(older, keys(older));
    const pid_t game = fork();
    if (game == 0) {
        PreferenceFile file(folder);
        file.Write(newest, keys(newest));
        _exit(0);  // The log stays as it is, since nothing closes the store.
    }
    waitpid(game, nullptr, 0);
    ASSERT_TRUE(fs::exists(folder + "/preferences.db-wal"));
}

/// The bytes of the save, its log and its journal, or nothing where there is none. The log's index
/// is not among them: SQLite remakes it as it reads.
std::vector<std::optional<Bytes>> FilesOfTheSave(const std::string& store) {
    return {ReadFile(store), ReadFile(store + "-wal"), ReadFile(store + "-journal")};
}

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

TEST_F(StoredPreferences, ASaveOutOfReachNowIsLeftAsItIsAndTheGameEndsNamingIt) {
    sqlite3* otherProgram = nullptr;
    const struct {
        const char* what;
        bool asAPlayer;                                         ///< Permissions must hold.
        std::function<void(const std::string& store)> outside;  ///< Before, in the test.
        std::function<void()> inside;                           ///< In the game's process.
        const char* reason;
        const char* notHere = nullptr;  ///< Why it cannot be shown in this build.
    } cases[] = {
        {"no permission", true, [](const std::string& store) { chmod(store.c_str(), 0); }, [] {},
         "Permission denied"},
        {"a link into a folder closed to the player", true,
         [](const std::string& store) {
             const fs::path folder = fs::path(store).parent_path();
             fs::create_directory(folder / "closed");
             fs::rename(store, folder / "closed/preferences.db");
             fs::create_symlink("closed/preferences.db", store);
             chmod((folder / "closed").c_str(), 0);
         },
         [] {}, "Permission denied"},
        {"no descriptors left", false, [](const std::string&) {},
         [] {
             rlimit limit{};
             getrlimit(RLIMIT_NOFILE, &limit);
             limit.rlim_cur = LowestFreeDescriptor();
             setrlimit(RLIMIT_NOFILE, &limit);
         },
         "Too many open files",
#ifdef __SANITIZE_ADDRESS__
         // Without descriptors of their own, the sanitizers' checks report faults where there are
         // none.
         "The sanitizers' checks open descriptors of their own."
#endif
        },
        {"in use by another program", false,
         [&](const std::string& store) {
             sqlite3_open(store.c_str(), &otherProgram);
             sqlite3_exec(otherProgram,
                          "PRAGMA locking_mode=EXCLUSIVE; SELECT count(*) FROM preferences",
                          nullptr, nullptr, nullptr);
         },
         [] {}, "another program is using it"},
    };
    std::vector<std::string> notShown;
    for (const auto& c : cases) {
        if (c.notHere) {
            notShown.push_back(c.what + (std::string(": ") + c.notHere));
            continue;
        }
        const PlayersFolder own;
        const std::string store = own / "preferences.db";
        PreferenceFile(own.Path()).Write({{"level", int64_t{3}}}, {"level"});
        const auto before = ReadFile(store);
        c.outside(store);
        const auto game = [&] {
            c.inside();
            try {
                const Host host({.dataDir = own.Path()});
            } catch (const std::runtime_error& failure) {
                const std::string_view error = failure.what();
                return Contains(error, store) && Contains(error, c.reason);
            }
            return false;
        };
        const Played played = c.asAPlayer ? AsAPlayer(own, game) : Played{EndsWithin(10, game)};
        sqlite3_close(std::exchange(otherProgram, nullptr));
        chmod((own / "closed").c_str(), 0755);
        chmod(store.c_str(), 0644);
        if (!played.notHere.empty()) {
            notShown.push_back(c.what + (": " + played.notHere));
            continue;
        }
        EXPECT_TRUE(played.done) << c.what;
        EXPECT_EQ(ReadFile(store), before) << c.what;
        EXPECT_FALSE(fs::exists(store + ".unreadable-1")) << c.what;
        const Host host({.dataDir = own.Path()});
        EXPECT_EQ(Preferences::GetInt("level"), 3) << c.what;
    }
    if (!notShown.empty()) GTEST_SKIP() << "Not shown here: " << notShown.front();
}

TEST_F(StoredPreferences, ASaveIsReadWithoutStandardInputAndOutput) {
    PreferenceFile(folder.Path()).Write({{"level", int64_t{3}}}, {"level"});
    EXPECT_TRUE(EndsWithin(10, [&] {
        InstallPreferenceFileLayer();
        close(0);
        close(1);
        // SQLite gives back a descriptor below 3, and holds its place with a /dev/null of its own.
        if (PreferenceFile(folder.Path()).Read() != PreferenceValues{{"level", int64_t{3}}})
            return false;
        close(0);
        close(1);
        // The host holds theirs, so that what is printed reaches no file opened later.
        const Host host = Start();
        return Preferences::GetInt("level") == 3 && IsTheNullDevice(0) && IsTheNullDevice(1);
    }));
    EXPECT_FALSE(fs::exists(folder / "preferences.db.unreadable-1"));
}

TEST_F(StoredPreferences, WhatCannotBeReadAsAStoreIsSetAsideWithoutWaiting) {
    const struct {
        const char* what;
        std::function<void(const std::string& path)> make;
        const char* reason;
    } cases[] = {
        {"a named pipe", [](const auto& path) { mkfifo(path.c_str(), 0600); }, "a named pipe"},
        {"a link to a device", [](const auto& path) { fs::create_symlink("/dev/zero", path); },
         "a device"},
        {"a folder", [](const auto& path) { fs::create_directory(path); }, "a folder"},
        {"a link to nothing", [](const auto& path) { fs::create_symlink(path + ".gone", path); },
         "leads nowhere"},
        {"no table", [](const auto& path) { Sql(path, "CREATE TABLE other(key, value)"); },
         "no table of preferences"},
        {"no key", [](const auto& path) { Sql(path, "CREATE TABLE preferences(name, value)"); },
         "has no key"},
        {"no values", [](const auto& path) { Sql(path, "CREATE TABLE preferences(key, a, b)"); },
         "has no values"},
        {"damaged pages",
         [](const auto& path) {
             Sql(path,
                 "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
                 "INSERT INTO preferences VALUES('gold', 2)");
             Overwrite(path, 4096, std::string(64, 'x'));
         },
         "malformed"},
        {"a view without end",
         [](const auto& path) {
             Sql(path,
                 "CREATE VIEW preferences(key, value) AS WITH RECURSIVE c(x) AS (SELECT 1 "
                 "UNION ALL SELECT x + 1 FROM c) SELECT 'k' || x, x FROM c");
         },
         "more than 100000 rows"},
        {"one key without end",
         [](const auto& path) {
             Sql(path,
                 "CREATE VIEW preferences(key, value) AS WITH RECURSIVE c(x) AS (SELECT 1 "
                 "UNION ALL SELECT x + 1 FROM c) SELECT 'k', x FROM c");
         },
         "more than 100000 rows"},
        {"a row that never comes",
         [](const auto& path) {
             Sql(path,
                 "CREATE VIEW preferences(key, value) AS WITH RECURSIVE c(x) AS (SELECT 1 "
                 "UNION ALL SELECT x + 1 FROM c) SELECT 'k', max(x) FROM c");
         },
         "reading its table of preferences takes too long"},
    };
    for (const auto& c : cases) {
        const TempDir own;
        const std::string store = own / "preferences.db";
        c.make(store);
        ASSERT_TRUE(EndsWithin(10, [&] {
            const Host host({.dataDir = own.Path()});
            Preferences::SetInt("level", 2);
            return log.Take(c.reason) == 1;
        })) << c.what;
        EXPECT_TRUE(fs::exists(fs::symlink_status(store + ".unreadable-1"))) << c.what;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(store))) << c.what;
        const Host host({.dataDir = own.Path()});
        EXPECT_EQ(Preferences::GetInt("level"), 2) << c.what;
    }
}

TEST_F(StoredPreferences, AStoreIsNotWaitedOnWhenANamedPipeTakesAPlaceOfItsOwn) {
    const std::string store = folder / "preferences.db";
    PreferenceFile(folder.Path()).Write({{"level", int64_t{3}}}, {"level"});
    for (const std::string place : {"-wal", "-journal"}) {
        mkfifo((store + place).c_str(), 0600);
        ASSERT_TRUE(EndsWithin(10, [&] {
            const Host host = Start();
            return log.Take(place + "' is set aside") == 1 && Preferences::GetInt("level") == 3;
        })) << place;
        EXPECT_TRUE(fs::exists(fs::symlink_status(store + place + ".unreadable-1"))) << place;
        const Host host = Start();
        EXPECT_EQ(Preferences::GetInt("level"), 3) << place;
    }

    // One that comes between the check and the open: from then on, no file that this process
    // opens for a store is waited on.
    const PreferenceFile file(folder.Path());
    const std::string late = folder / "late.db";
    mkfifo(late.c_str(), 0600);
    EXPECT_TRUE(EndsWithin(10, [&] {
        sqlite3* database = nullptr;
        const int status = sqlite3_open_v2(late.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        const bool refused =
            status != SQLITE_OK || sqlite3_exec(database, "SELECT 1 FROM sqlite_master", nullptr,
                                                nullptr, nullptr) != SQLITE_OK;
        sqlite3_close(database);
        return refused;
    }));
}

TEST_F(StoredPreferences, ATableOfAnotherShapeIsReadAndMadeAnewWithItsKey) {
    const struct {
        const char* what;
        const char* sql;
    } cases[] = {
        {"no key",
         "CREATE TABLE preferences(key TEXT, value);"
         "INSERT INTO preferences VALUES('gold', 1), ('name', 'Ada'), ('gold', 2)"},
        {"other columns",
         "CREATE TABLE preferences(key TEXT PRIMARY KEY, value, note);"
         "INSERT INTO preferences VALUES('gold', 2, 'x'), ('name', 'Ada', NULL)"},
        {"another name for the value",
         "CREATE TABLE preferences(key TEXT PRIMARY KEY, amount);"
         "INSERT INTO preferences VALUES('gold', 2), ('name', 'Ada')"},
        {"another order",
         "CREATE TABLE preferences(value, key TEXT PRIMARY KEY);"
         "INSERT INTO preferences VALUES(2, 'gold'), ('Ada', 'name')"},
        {"a key that may turn into a number",
         "CREATE TABLE preferences(key NUMERIC PRIMARY KEY, value);"
         "INSERT INTO preferences VALUES('gold', 2), ('name', 'Ada')"},
        {"a view",
         "CREATE TABLE kept(k, v);"
         "CREATE VIEW preferences AS SELECT k AS key, v AS value FROM kept;"
         "INSERT INTO kept VALUES('gold', 2), ('name', 'Ada')"},
        {"a trigger that refuses every write",
         "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
         "INSERT INTO preferences VALUES('gold', 2), ('name', 'Ada');"
         "CREATE TRIGGER no BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END"},
        {"a rule that refuses some values",
         "CREATE TABLE preferences(key TEXT PRIMARY KEY, value CHECK(value <> 5));"
         "INSERT INTO preferences VALUES('gold', 2), ('name', 'Ada')"},
        {"an index that refuses some values",
         "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
         "INSERT INTO preferences VALUES('gold', 2), ('name', 'Ada');"
         "CREATE UNIQUE INDEX one ON preferences(value > 4)"},
    };
    for (const auto& c : cases) {
        const TempDir own;
        const std::string store = own / "preferences.db";
        Sql(store, c.sql);
        {
            Host host({.dataDir = own.Path()});
            EXPECT_EQ(log.Take("not of the game's shape"), 1) << c.what;
            EXPECT_EQ(Preferences::GetInt("gold"), 2) << c.what;
            EXPECT_EQ(Preferences::GetString("name"), "Ada") << c.what;
            for (int frame = 0; frame < 3; ++frame) {
                Preferences::SetInt("gold", 3 + frame);
                host.Frame();
            }
        }
        EXPECT_EQ(Sql(store,
                      "SELECT group_concat(sql) FROM sqlite_master WHERE sql NOT NULL AND "
                      "tbl_name = 'preferences' COLLATE NOCASE"),
                  kGameTable)
            << c.what;
        EXPECT_EQ(Sql(store, "SELECT count(*) FROM preferences"), "2") << c.what;
        EXPECT_EQ(Sql(store + ".damaged-1", "SELECT count(*) FROM preferences"),
                  c.what == std::string_view("no key") ? "3" : "2")
            << c.what;

        const Host host({.dataDir = own.Path()});
        EXPECT_EQ(Preferences::GetInt("gold"), 5) << c.what;
        EXPECT_EQ(Preferences::GetString("name"), "Ada") << c.what;
    }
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

// A read that fails says nothing of what the save holds. Each read that a start makes of the save
// or of its log fails in turn, once and for good: in a folder open to writes, where SQLite's own
// ways read the save, and in one closed to them, where only memory can. Once, it passes when
// another way reads the save again, or else the next start does; for good, the save is out of
// reach, and left as it is.
TEST_F(StoredPreferences, AReadThatFailsIsNoDamage) {
    enum Outcome { kPlayed, kOther, kLeftAsItIs };
    struct Start {
        Outcome outcome = kOther;
        int reads = 0;   ///< Of the file whose reads fail.
        int failed = 0;  ///< Of those reads.
        std::string notHere;
    };
    // Long enough for pages of its own, which the log does not hold.
    const std::string board(20'000, 'c');
    std::vector<std::string> notShown;
    int playedInMemory = 0;
    for (const bool closed : {false, true}) {
        for (const std::string file : {"", "-wal"}) {
            const auto start = [&](int at, bool forGood, const std::string& what) {
                const PlayersFolder own;
                const std::string store = own / "preferences.db";
                SaveWithALog(own.Path(),
                             {{"level", int64_t{1}}, {"gold", int64_t{10}}, {"board", board}},
                             {{"level", int64_t{2}}});
                // Without the log's index, which a folder closed to writes cannot have made.
                if (closed) fs::remove(store + "-shm");
                const auto before = FilesOfTheSave(store);
                const auto closeToWrites = [&](bool close) {
                    for (const std::string& path : {store, store + "-wal"})
                        chmod(path.c_str(), close ? 0444 : 0644);
                    chmod(own.Path().c_str(), close ? 0555 : 0755);
                };
                int told[2];
                EXPECT_EQ(pipe(told), 0);
                const auto game = [&] {
                    if (closed) closeToWrites(true);
                    const FailingReadsHere fault({store + file, at, EIO, forGood});
                    Outcome outcome = kOther;
                    try {
                        const Host host({.dataDir = own.Path()});
                        const bool newest = Preferences::GetInt("level") == 2 &&
                                            Preferences::GetInt("gold") == 10 &&
                                            Preferences::GetString("board") == board;
                        outcome = newest ? kPlayed : kOther;
                    } catch (const std::runtime_error& failure) {
                        const std::string_view error = failure.what();
                        if (Contains(error, store) && Contains(error, "Input/output error"))
                            outcome = kLeftAsItIs;
                    }
                    const int result[] = {outcome, FailingReadsHere::Calls(),
                                          FailingReadsHere::Failed()};
                    return write(told[1], result, sizeof result) == sizeof result;
                };
                const Played played =
                    closed ? AsAPlayer(own, game) : Played{.done = EndsWithin(10, game)};
                close(told[1]);
                int result[3] = {kOther, 0, 0};
                const bool heard = read(told[0], result, sizeof result) == sizeof result;
                close(told[0]);
                closeToWrites(false);
                if (!played.notHere.empty()) return Start{.notHere = played.notHere};
                EXPECT_TRUE(played.done && heard) << what;
                if (result[0] == kLeftAsItIs) {
                    EXPECT_EQ(FilesOfTheSave(store), before) << what;
                }
                EXPECT_FALSE(fs::exists(store + ".unreadable-1")) << what;
                const Host host({.dataDir = own.Path()});
                EXPECT_EQ(Preferences::GetInt("level"), 2) << what;
                EXPECT_EQ(Preferences::GetInt("gold"), 10) << what;
                EXPECT_EQ(Preferences::GetString("board"), board) << what;
                return Start{static_cast<Outcome>(result[0]), result[1], result[2]};
            };
            const std::string where = (closed ? " in a folder closed to writes" : "");
            // A fault that is never met counts the reads of a start.
            const Start clean = start(1'000'000, false, "preferences.db" + file + where);
            if (!clean.notHere.empty()) {
                notShown.push_back(clean.notHere);
                continue;
            }
            EXPECT_EQ(clean.outcome, kPlayed) << file << where;
            EXPECT_GT(clean.reads, 0) << file << where;
            for (int at = 1; at <= clean.reads; ++at) {
                for (const bool forGood : {false, true}) {
                    const std::string what =
                        fmt::format("read {} of preferences.db{} {}{}", at, file,
                                    forGood ? "for good" : "once", where);
                    const Start failing = start(at, forGood, what);
                    EXPECT_GT(failing.failed, 0) << what;
                    EXPECT_NE(failing.outcome, kOther) << what;
                    if (!forGood && !closed) {
                        EXPECT_EQ(failing.outcome, kPlayed) << what;
                    }
                    if (closed && failing.outcome == kPlayed) ++playedInMemory;
                }
            }
        }
    }
    if (!notShown.empty()) GTEST_SKIP() << "Not shown here: " << notShown.front();
    EXPECT_GT(playedInMemory, 0);
}

// The log beside a save holds its newest writes: one that cannot be opened now ends the start, as
// the save itself would, rather than be read past to an older game that later saves would write
// over the newer one. Once it is back, the newest game is played and saved on.
TEST_F(StoredPreferences, ALogOutOfReachEndsTheStartAndTheNewestGameIsPlayedOnceItIsBack) {
    const bool root = geteuid() == 0;
    const struct {
        const char* what;
        std::vector<std::string> closed;  ///< What the player may not open.
    } cases[] = {
        {"log and index", {"-wal", "-shm"}},
        {"log", {"-wal"}},
        {"index", {"-shm"}},
    };
    for (const auto& c : cases) {
        const PlayersFolder own;
        const std::string store = own / "preferences.db";
        SaveWithALog(own.Path(), {{"level", int64_t{1}}, {"gold", int64_t{10}}},
                     {{"level", int64_t{2}}});
        ASSERT_TRUE(fs::exists(store + "-shm"));
        const auto before = FilesOfTheSave(store);
        const auto index = ReadFile(store + "-shm");
        // As root: the player's save beside files that a game run as root left; else files that
        // the player has closed to everybody.
        std::vector<std::string> roots;
        for (const std::string& beside : c.closed) {
            roots.push_back(store + beside);
            chmod((store + beside).c_str(), root ? 0600 : 0);
        }
        const Played played = AsAPlayer(
            own,
            [&] {
                try {
                    const Host host({.dataDir = own.Path()});
                } catch (const std::runtime_error& failure) {
                    const std::string_view error = failure.what();
                    return Contains(error, store + c.closed.front()) &&
                           Contains(error, "Permission denied");
                }
                return false;
            },
            {}, roots);
        for (const std::string& beside : c.closed) chmod((store + beside).c_str(), 0666);
        if (!played.notHere.empty()) GTEST_SKIP() << played.notHere;
        EXPECT_TRUE(played.done) << c.what;
        EXPECT_EQ(FilesOfTheSave(store), before) << c.what;
        EXPECT_EQ(ReadFile(store + "-shm"), index) << c.what;

        EXPECT_TRUE(AsAPlayer(own,
                              [&] {
                                  Host host({.dataDir = own.Path()});
                                  if (Preferences::GetInt("level") != 2 ||
                                      Preferences::GetInt("gold") != 10)
                                      return false;
                                  Preferences::SetInt("level", 3);
                                  host.Frame();
                                  return true;
                              })
                        .done)
            << c.what;
        const Host host({.dataDir = own.Path()});
        EXPECT_EQ(Preferences::GetInt("level"), 3) << c.what;
        EXPECT_EQ(Preferences::GetInt("gold"), 10) << c.what;
    }
}

// Not SQLite's own files, and they would stop every connection: they hold nothing of the save, and
// what a link leads to is left as it is.
TEST_F(StoredPreferences, WhatIsNotSQLitesOwnBesideASaveIsSetAside) {
    const TempDir outside;
    outside.Write("file", "not a log");
    struct Case {
        InTheWay thing;
        const char* beside;
    };
    std::vector<Case> cases;
    const auto things = ThingsInTheWay(outside);
    for (const char* beside : {"-shm", "-journal"}) cases.push_back({things.front(), beside});
    // A named pipe there has a test of its own, which makes sure that it is not waited on.
    for (const auto& thing : things)
        if (thing.what != std::string_view("a named pipe")) cases.push_back({thing, "-wal"});
    for (const auto& c : cases) {
        const TempDir own;
        const std::string store = own / "preferences.db";
        PreferenceFile(own.Path()).Write({{"level", int64_t{3}}}, {"level"});
        c.thing.make(store + c.beside);
        for (int level = 4; level <= 5; ++level) {
            Host host({.dataDir = own.Path()});
            EXPECT_EQ(log.Take(fmt::format("'{}{}' is set aside as '{}{}.unreadable-1' ({})", store,
                                           c.beside, store, c.beside, c.thing.reason)),
                      level == 4)
                << c.thing.what << c.beside;
            EXPECT_EQ(Preferences::GetInt("level"), level - 1) << c.thing.what << c.beside;
            Preferences::SetInt("level", level);
            host.Frame();
            EXPECT_EQ(log.Take("Progress cannot be saved"), 0) << c.thing.what << c.beside;
        }
        EXPECT_TRUE(fs::exists(fs::symlink_status(store + c.beside + ".unreadable-1")))
            << c.thing.what << c.beside;
        EXPECT_EQ(AsText(ReadFile(outside / "file").value()), "not a log");
    }
}

// Where nothing can be written, not even the index that SQLite keeps beside a log, the save is
// still read with its log: an older game played there would be saved over the newer one once
// saving works again.
TEST_F(StoredPreferences, ASaveThatCannotBeWrittenIsReadWithItsLogAndSavedOnceItCanBe) {
    const PlayersFolder own;
    const std::string store = own / "preferences.db";
    const std::string board(20'000, 'c');
    SaveWithALog(own.Path(), {{"level", int64_t{1}}, {"gold", int64_t{10}}, {"board", board}},
                 {{"level", int64_t{2}}});
    fs::remove(store + "-shm");
    const Played played = AsAPlayer(own, [&] {
        const auto closeToWrites = [&](bool closed) {
            for (const std::string& file : {store, store + "-wal"})
                chmod(file.c_str(), closed ? 0444 : 0644);
            chmod(own.Path().c_str(), closed ? 0555 : 0755);
        };
        closeToWrites(true);
        LogWatch watch;
        Host host({.dataDir = own.Path()});
        const bool newest = Preferences::GetInt("level") == 2 &&
                            Preferences::GetInt("gold") == 10 &&
                            Preferences::GetString("board") == board;
        Preferences::SetInt("level", 3);
        host.Frame();
        const bool refused = watch.Take("Progress cannot be saved for now") == 1;
        closeToWrites(false);
        Preferences::SetInt("gold", 11);
        host.Frame();
        return newest && refused;
    });
    if (!played.notHere.empty()) GTEST_SKIP() << played.notHere;
    EXPECT_TRUE(played.done);
    const Host host({.dataDir = own.Path()});
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetInt("gold"), 11);
    EXPECT_EQ(Preferences::GetString("board"), board);
}

// What stands beside a save and cannot be set aside now would stop every save: the start ends,
// naming it, as it does for a save out of reach.
TEST_F(StoredPreferences, WhatCannotBeSetAsideBesideASaveEndsTheStart) {
    const PlayersFolder own;
    const std::string store = own / "preferences.db";
    PreferenceFile(own.Path()).Write({{"level", int64_t{3}}}, {"level"});
    fs::create_symlink(store + ".elsewhere", store + "-wal");
    const auto before = FilesOfTheSave(store);
    const Played played = AsAPlayer(own, [&] {
        chmod(own.Path().c_str(), 0555);
        try {
            const Host host({.dataDir = own.Path()});
        } catch (const std::runtime_error& failure) {
            return Contains(failure.what(), "'" + store + "-wal' is in the way") &&
                   Contains(failure.what(), "it cannot be set aside");
        }
        return false;
    });
    chmod(own.Path().c_str(), 0755);
    if (!played.notHere.empty()) GTEST_SKIP() << played.notHere;
    EXPECT_TRUE(played.done);
    EXPECT_EQ(FilesOfTheSave(store), before);
    EXPECT_TRUE(fs::is_symlink(store + "-wal"));
    const Host host({.dataDir = own.Path()});
    EXPECT_EQ(log.Take("-wal' is set aside"), 1);
    EXPECT_EQ(Preferences::GetInt("level"), 3);
}

/// What stands at a name where a save, or a copy of it, might be set aside: a folder that holds
/// something, or a file of the player's; the test tells whether it is as it was.
struct AtAName {
    std::string what;
    std::function<void(const std::string& path)> make;
    std::function<bool(const std::string& path)> isAsItWas;
    int lookFails = 0;  ///< The errno of a look at it, when that fails.
};

/// Each of those at each name that the save and the files beside it would take, and an earlier one
/// set aside there that cannot be looked at now.
std::vector<std::pair<AtAName, std::string>> InTheWayOfSettingAside() {
    const AtAName folder{"a folder", [](const auto& path) { fs::create_directories(path + "/in"); },
                         [](const auto& path) { return fs::exists(path + "/in"); }};
    const AtAName file{"a file of the player's",
                       [](const auto& path) { WriteFile(path, AsBytes("the player's")); },
                       [](const auto& path) {
                           return AsText(ReadFile(path).value_or(Bytes{})) == "the player's";
                       }};
    std::vector<std::pair<AtAName, std::string>> cases;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        cases.emplace_back(folder, suffix);
        cases.emplace_back(file, suffix);
    }
    for (const int error : {EIO, EACCES, ENOMEM}) {
        AtAName earlier = cases.back().first;
        earlier.what = std::string("one that cannot be looked at: ") + std::strerror(error);
        earlier.lookFails = error;
        cases.emplace_back(earlier, "");
    }
    return cases;
}

/// A table of another shape whose log holds `newest` as the board, on top of `older`, as a program
/// killed while it wrote leaves it.
void OtherShapeWithALog(const std::string& store, const std::string& older,
                        const std::string& newest) {
    Sql(store, fmt::format("PRAGMA journal_mode=WAL; CREATE TABLE preferences(key TEXT PRIMARY "
                           "KEY, value, note); INSERT INTO preferences VALUES('board', '{}', 0)",
                           older)
                   .c_str());
    const pid_t writer = fork();
    if (writer == 0) {
        sqlite3* database = nullptr;
        sqlite3_open(store.c_str(), &database);
        const std::string update =
            fmt::format("UPDATE preferences SET value = '{}' WHERE key = 'board'", newest);
        _exit(sqlite3_exec(database, update.c_str(), nullptr, nullptr, nullptr));
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(fs::exists(store + "-wal"));
}

// A damaged save goes aside with its log and index, and the copy kept of a table of another shape
// with its log, each to the first name free for every file that goes with it: what stands at any
// of those names stays as it is, and the game is saved.
TEST(SettingTheSaveAside, LandsOnANameFreeForEachFileThatGoesWithIt) {
    const std::map<std::string, std::string> damaged = {
        {"", std::string(5000, 'x')}, {"-wal", "a log"}, {"-shm", "an index"}};
    const struct {
        const char* kind;
        std::function<void(const std::string& store)> make;
        const char* warning;
        std::function<bool(const std::string& aside)> isKept;
        const char* board;  ///< What the game plays.
    } saves[] = {
        {"unreadable",
         [&](const std::string& store) {
             for (const auto& [beside, bytes] : damaged) WriteFile(store + beside, AsBytes(bytes));
         },
         "It is kept as '",
         [&](const std::string& aside) {
             // SQLite remakes the index as it reads.
             return std::ranges::all_of(damaged, [&](const auto& file) {
                 return file.first == "-shm"
                            ? fs::exists(aside + file.first)
                            : AsText(ReadFile(aside + file.first).value_or(Bytes{})) == file.second;
             });
         },
         ""},
        {"damaged", [](const std::string& store) { OtherShapeWithALog(store, "older", "newest"); },
         "a copy of it is kept as '",
         [](const std::string& aside) {
             return Sql(aside, "SELECT value FROM preferences") == "newest";
         },
         "newest"},
    };
    for (const auto& save : saves) {
        for (const auto& [thing, suffix] : InTheWayOfSettingAside()) {
            SCOPED_TRACE(thing.what + " at ." + save.kind + "-1" + suffix);
            const TempDir own;
            const std::string store = own / "preferences.db",
                              first = store + "." + save.kind + "-1",
                              aside = store + "." + save.kind + "-2";
            save.make(store);
            thing.make(first + suffix);
            {
                LogWatch log;
                std::optional<FailingReadsHere> fault;
                if (thing.lookFails)
                    fault.emplace(FailingReads{.path = first,
                                               .error = thing.lookFails,
                                               .forGood = true,
                                               .calls = FailingReads::Calls::Looks});
                Host host({.dataDir = own.Path()});
                EXPECT_EQ(log.Take(save.warning + aside + "'"), 1);
                Preferences::SetInt("level", 2);
                host.Frame();
                if (fault) {
                    EXPECT_GT(FailingReadsHere::Failed(), 0);
                }
                fault.reset();
                EXPECT_EQ(log.Take("Progress cannot be saved"), 0);
            }
            EXPECT_TRUE(thing.isAsItWas(first + suffix));
            EXPECT_TRUE(save.isKept(aside));
            const Host host({.dataDir = own.Path()});
            EXPECT_EQ(Preferences::GetInt("level"), 2);
            EXPECT_EQ(Preferences::GetString("board"), save.board);
        }
    }
}

// A copy that cannot be written whole, as on a full disk, is not kept: without its log it would
// hold an older game than the one read, and the warning says that no copy is kept.
TEST(SettingTheSaveAside, ACopyThatCannotBeWrittenWholeIsNotKept) {
    const std::string large(20'000, 'b');
    const struct {
        const char* what;
        std::string older, newest;
    } cases[] = {
        {"the log", "older", large},
        {"the store", large, "newest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("too large: " + std::string(c.what));
        const TempDir own;
        const std::string store = own / "preferences.db";
        OtherShapeWithALog(store, c.older, c.newest);
        EXPECT_TRUE(EndsWithin(10, [&] {
            std::signal(SIGXFSZ, SIG_IGN);
            constexpr rlimit kSmall{16 << 10, 16 << 10};
            setrlimit(RLIMIT_FSIZE, &kSmall);
            LogWatch log;
            const PreferenceValues values = PreferenceFile(own.Path()).Read();
            return values.at("board") == PreferenceValue(c.newest) &&
                   log.Take("no copy of it could be kept (Cannot write") == 1;
        }));
        for (const std::string beside : {"", "-wal", "-shm", "-journal"})
            EXPECT_FALSE(fs::exists(fs::symlink_status(store + ".damaged-1" + beside))) << beside;
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

/// A store that another program keeps with a journal, made by `older`, and the journal that a kill
/// of it leaves while `newest` is written: the store holds pages of `newest`, and the journal,
/// which is hot, the pages that undo them.
void SaveWithAHotJournal(const std::string& store, const char* older, const char* newest) {
    Sql(store, older);
    const pid_t other = fork();
    if (other == 0) {
        sqlite3* database = nullptr;
        sqlite3_open(store.c_str(), &database);
        sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(database, newest, nullptr, nullptr, nullptr);
        sqlite3_db_cacheflush(database);
        _exit(0);
    }
    waitpid(other, nullptr, 0);
    ASSERT_TRUE(fs::exists(store + "-journal"));
}

// What a damaged save asks for may be more memory than there is, which SQLite answers as "out of
// memory": it is damage all the same, set aside as any other. Here a hot journal says that the
// store held 2^31 pages, 8 TiB, before; in a folder closed to writes only memory can take it.
TEST_F(StoredPreferences, ADamagedSaveThatAsksForMoreMemoryThanThereIsIsSetAside) {
    const PlayersFolder own;
    const std::string store = own / "preferences.db";
    SaveWithAHotJournal(store,
                        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
                        "INSERT INTO preferences VALUES('level', 1)",
                        "UPDATE preferences SET value = 2 WHERE key = 'level'");
    Overwrite(store + "-journal", 16, "\x7f\xff\xff\xff");
    const auto before = FilesOfTheSave(store);
    const auto closeToWrites = [&](bool closed) {
        for (const std::string& file : {store, store + "-journal"})
            chmod(file.c_str(), closed ? 0444 : 0644);
        chmod(own.Path().c_str(), closed ? 0555 : 0755);
    };
    const Played played = AsAPlayer(own, [&] {
        closeToWrites(true);
        LogWatch watch;
        const Host host({.dataDir = own.Path()});
        return !Preferences::Has("level") && watch.Take("The saved game cannot be read") == 1;
    });
    closeToWrites(false);
    if (!played.notHere.empty()) GTEST_SKIP() << played.notHere;
    EXPECT_TRUE(played.done);
    EXPECT_EQ(FilesOfTheSave(store), before);
}

/// A store whose pages are damaged, as SQLite finds them, padded with nothing to `bytes`.
void DamagedSaveOf(const std::string& store, off_t bytes) {
    Sql(store,
        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
        "INSERT INTO preferences VALUES('gold', 2)");
    Overwrite(store, 4096, std::string(64, 'x'));
    ASSERT_EQ(truncate(store.c_str(), bytes), 0);
}

// A save too large to be read into memory is read through in pieces instead: a read that fails
// there leaves it as it is, and only one read whole is damaged. The same for a save that memory
// cannot hold now.
TEST_F(StoredPreferences, ASaveThatMemoryCannotHoldIsDamagedOnlyWhereEveryByteCanBeRead) {
    const off_t tooLarge = (off_t{256} << 20) + 1;
    const struct {
        const char* what;
        off_t bytes;
        std::function<void(const std::string& store)> inside;  ///< In the game's process.
        const char* reason;  ///< Why it is out of reach; none where it is set aside.
    } cases[] = {
        {"too large, read whole", tooLarge, [](const auto&) {}, nullptr},
        {"too large, with reads that fail", tooLarge,
         [](const auto& store) {
             new FailingReadsHere({.path = store, .forGood = true});  // For the rest of the run.
         },
         "Input/output error"},
#ifndef __SANITIZE_ADDRESS__  // Its shadow of the address space is larger than any limit.
        {"more than memory holds", off_t{96} << 20,
         [](const auto&) {
             long pages = 0;
             std::ifstream("/proc/self/statm") >> pages;
             const rlim_t room = pages * sysconf(_SC_PAGESIZE) + (48 << 20);
             const rlimit limit{room, room};
             setrlimit(RLIMIT_AS, &limit);
         },
         "not enough memory"},
#endif
    };
    for (const auto& c : cases) {
        const TempDir own;
        const std::string store = own / "preferences.db";
        DamagedSaveOf(store, c.bytes);
        EXPECT_TRUE(EndsWithin(30, [&] {
            c.inside(store);
            try {
                PreferenceFile(own.Path()).Read();
            } catch (const std::runtime_error& failure) {
                return c.reason && Contains(failure.what(), store) &&
                       Contains(failure.what(), c.reason);
            }
            return !c.reason && log.Take("The saved game cannot be read") == 1;
        })) << c.what;
        EXPECT_EQ(fs::exists(store), c.reason != nullptr) << c.what;
        EXPECT_EQ(fs::exists(store + ".unreadable-1"), c.reason == nullptr) << c.what;
    }
}

// In a folder closed to writes only memory can take in what a journal or a log beside the save
// holds, and it takes it in as SQLite does on disk: a hot journal is rolled back, and a log is read
// up to its first damaged frame. The files are left as they are.
TEST_F(StoredPreferences, WhatIsBesideASaveIsTakenInInMemoryAsOnDisk) {
    const struct {
        const char* what;
        const char* beside;
        std::function<void(const std::string& folder)> make;
        PreferenceValues read;
    } cases[] = {
        {"a hot journal",
         "-journal",
         [](const std::string& folder) {
             SaveWithAHotJournal(folder + "/preferences.db",
                                 "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
                                 "INSERT INTO preferences VALUES('level', 1), ('gold', 10)",
                                 "UPDATE preferences SET value = 2 WHERE key = 'level';"
                                 "DELETE FROM preferences WHERE key = 'gold'");
         },
         {{"level", int64_t{1}}, {"gold", int64_t{10}}}},
        {"a log whose last frame is damaged",
         "-wal",
         [](const std::string& folder) {
             SaveWithALog(folder, {{"level", int64_t{1}}, {"gold", int64_t{10}}},
                          {{"level", int64_t{2}}});
             const std::string log = folder + "/preferences.db-wal";
             fs::remove(log.substr(0, log.size() - 4) + "-shm");
             Overwrite(log, static_cast<std::streamoff>(fs::file_size(log)) - 100, "damage");
         },
         {{"level", int64_t{1}}, {"gold", int64_t{10}}}},
    };
    for (const auto& c : cases) {
        for (const bool closed : {true, false}) {
            const PlayersFolder own;
            const std::string store = own / "preferences.db";
            c.make(own.Path());
            const auto before = FilesOfTheSave(store);
            const auto closeToWrites = [&](bool close) {
                for (const std::string& path : {store, store + c.beside})
                    chmod(path.c_str(), close ? 0444 : 0644);
                chmod(own.Path().c_str(), close ? 0555 : 0755);
            };
            const Played played = AsAPlayer(own, [&] {
                if (closed) closeToWrites(true);
                return PreferenceFile(own.Path()).Read() == c.read;
            });
            closeToWrites(false);
            if (!played.notHere.empty()) GTEST_SKIP() << played.notHere;
            EXPECT_TRUE(played.done) << c.what << (closed ? " in memory" : " on disk");
            if (closed) {
                EXPECT_EQ(FilesOfTheSave(store), before) << c.what;
            }
        }
    }
}

// A save that reads, but whose pages SQLite finds damaged, refuses writes into them, or is undone
// by them: its values are played, and it is set aside as they are saved anew.
TEST_F(StoredPreferences, ASaveReadFromDamagedPagesIsPlayedAndSavedAnew) {
    const struct {
        const char* what;
        const char* sql;
    } cases[] = {
        {"the game's table",
         "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
         "INSERT INTO preferences VALUES('gold', 2), ('name', 'Ada')"},
        {"a table of another shape",
         "CREATE TABLE preferences(key TEXT PRIMARY KEY, value, note);"
         "INSERT INTO preferences VALUES('gold', 2, 'x'), ('name', 'Ada', NULL)"},
    };
    for (const auto& c : cases) {
        const TempDir own;
        const std::string store = own / "preferences.db";
        Sql(store, c.sql);
        Overwrite(store, 4096 + 1, "\x0f\xf0");  // A free block past the end of the page.
        {
            Host host({.dataDir = own.Path()});
            EXPECT_EQ(log.Take("Page 2: free space corruption"), 1) << c.what;
            EXPECT_EQ(Preferences::GetInt("gold"), 2) << c.what;
            Preferences::SetInt("gold", 3);
            host.Frame();
            EXPECT_EQ(log.Take("Progress cannot be saved"), 0) << c.what;
        }
        const Host host({.dataDir = own.Path()});
        EXPECT_EQ(Preferences::GetInt("gold"), 3) << c.what;
        EXPECT_EQ(Preferences::GetString("name"), "Ada") << c.what;
        EXPECT_EQ(Sql(store + ".unreadable-1", "SELECT value FROM preferences WHERE key = 'gold'"),
                  "2")
            << c.what;
    }
}

/// Writes the fuzzer's seeds of the save, from small saves as the game and another program leave
/// them. Run by hand.
TEST(SaveSeeds, DISABLED_Make) {
    const auto seed = [](const std::string& name, const std::string& store, char beside,
                         const char* suffix) {
        const Bytes save = ReadFile(store).value();
        ByteWriter writer;
        writer.Write(static_cast<uint8_t>(beside));
        writer.WriteCount(save.size());
        writer.Append(save);
        if (suffix) writer.Append(ReadFile(store + suffix).value());
        WriteFile("tests/fuzz/corpus/save/" + name, writer.bytes);
    };
    const TempDir sound, logged, journaled;
    PreferenceFile(sound.Path()).Write({{"level", int64_t{3}}, {"name", "Ada"}}, {"level", "name"});
    seed("sound", sound / "preferences.db", 0, nullptr);
    SaveWithALog(logged.Path(), {{"level", int64_t{1}}, {"gold", 2.5}}, {{"level", int64_t{2}}});
    seed("with-a-log", logged / "preferences.db", 1, "-wal");
    SaveWithAHotJournal(journaled / "preferences.db",
                        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
                        "INSERT INTO preferences VALUES('level', 1), ('gold', 10)",
                        "UPDATE preferences SET value = 2 WHERE key = 'level'");
    seed("with-a-hot-journal", journaled / "preferences.db", 2, "-journal");
}

}  // namespace
}  // namespace engine
