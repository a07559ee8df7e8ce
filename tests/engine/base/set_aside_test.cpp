// What is set aside goes to a name that is free for each file that goes with it, and never takes
// the place of anything: a name that cannot be looked at may name something, and is passed over.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "engine/base/files.h"
#include "tests/support/failing_reads.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& path) { return fs::exists(fs::symlink_status(path)); }

TEST(SetAside, PassesOverANameThatCannotBeLookedAt) {
    for (const int error : {EIO, EACCES, ENOMEM}) {
        SCOPED_TRACE(std::strerror(error));
        const TempDir dir;
        const std::string path = dir / "list.dat", earlier = path + ".unreadable-1";
        dir.Write("list.dat.unreadable-1", "set aside before");
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        std::optional<std::string> warning;
        {
            const FailingReadsHere fault({.path = earlier,
                                          .error = error,
                                          .forGood = true,
                                          .calls = FailingReads::Calls::Looks});
            warning = SetAsideIfNotAFile(path, "unreadable");
            EXPECT_GT(FailingReadsHere::Failed(), 0);
        }
        EXPECT_EQ(warning, "'" + path + "' is set aside as '" + path +
                               ".unreadable-2' (it is a named pipe, not a file).");
        EXPECT_EQ(AsText(ReadFile(earlier).value()), "set aside before");
        EXPECT_FALSE(Exists(path));
    }
}

TEST(SetAside, MovesWhatGoesTogetherToOneNameFreeForEachOfThem) {
    const TempDir dir;
    const std::string save = dir / "save";
    constexpr const char* kBeside[] = {"-wal", "-shm"};
    for (const char* file : {"save", "save-wal", "save-shm"}) dir.Write(file, file);
    // In the way at each name that one of them would take.
    fs::create_directories(save + ".unreadable-1-wal/in");
    dir.Write("save.unreadable-2-shm", "the player's");
    fs::create_symlink("nowhere", save + ".unreadable-3");
    EXPECT_EQ(FreeName(save, "unreadable", kBeside), save + ".unreadable-4");
    EXPECT_EQ(FreeName(save, "unreadable"), save + ".unreadable-1");

    EXPECT_EQ(MoveAside(save, "unreadable", kBeside), save + ".unreadable-4");
    for (const std::string suffix : {"", "-wal", "-shm"}) {
        EXPECT_EQ(AsText(ReadFile(save + ".unreadable-4" + suffix).value()), "save" + suffix);
        EXPECT_FALSE(Exists(save + suffix));
    }
    EXPECT_TRUE(fs::exists(save + ".unreadable-1-wal/in"));
    EXPECT_EQ(AsText(ReadFile(save + ".unreadable-2-shm").value()), "the player's");
    EXPECT_TRUE(fs::is_symlink(save + ".unreadable-3"));
    EXPECT_EQ(MoveAside(save, "unreadable", kBeside), std::nullopt);  // Nothing is there now.
}

// Where no name can be looked at, here as each is longer than the file system allows, none is taken
// for free, and the search ends.
TEST(SetAside, FindsNoNameWhereNoneCanBeLookedAt) {
    const TempDir dir;
    const std::string longest = dir / std::string(246, 'n');
    dir.Write(std::string(246, 'n'), "kept");
    EXPECT_THROW(FreeName(longest, "unreadable"), std::system_error);
    EXPECT_THROW(MoveAside(longest, "unreadable"), std::system_error);
    EXPECT_EQ(AsText(ReadFile(longest).value()), "kept");
}

TEST(SetAside, ANewFileIsNeverWrittenOverWhatIsThere) {
    const TempDir dir;
    const std::string path = dir / "copy";
    WriteNewFile(path, AsBytes("first"));
    EXPECT_THROW(WriteNewFile(path, AsBytes("second")), std::system_error);
    fs::create_symlink("elsewhere", dir / "link");
    EXPECT_THROW(WriteNewFile(dir / "link", AsBytes("second")), std::system_error);
    EXPECT_EQ(AsText(ReadFile(path).value()), "first");
    EXPECT_FALSE(Exists(dir / "elsewhere"));
    EXPECT_FALSE(Exists(path + ".partial"));
}

}  // namespace
}  // namespace engine
