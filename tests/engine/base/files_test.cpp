#include "engine/base/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace engine {
namespace {

TEST(Files, OpenOnlyARegularFileAndNeverWait) {
    const TempDir dir;
    const std::string file = dir.Path() + "/file", pipe = dir.Path() + "/pipe",
                      folder = dir.Path() + "/folder", link = dir.Path() + "/link";
    WriteFile(file, AsBytes("sound"));
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    std::filesystem::create_directory(folder);
    std::filesystem::create_symlink(pipe, link);

    const struct {
        std::string path;
        int flags;
        FileFault fault;
        std::string reason;
    } cases[] = {
        {file, O_RDONLY, FileFault::None, ""},
        {dir.Path() + "/none", O_RDONLY, FileFault::Missing, "No such file or directory"},
        {pipe, O_RDONLY, FileFault::NotAFile, "it is a named pipe, not a file"},
        {pipe, O_WRONLY, FileFault::NotAFile, "it is a named pipe, not a file"},
        {link, O_RDONLY, FileFault::NotAFile, "it is a named pipe, not a file"},
        {folder, O_RDONLY, FileFault::NotAFile, "it is a folder, not a file"},
        {folder, O_WRONLY, FileFault::NotAFile, "it is a folder, not a file"},
        {"/dev/null", O_RDONLY, FileFault::NotAFile, "it is a device, not a file"},
    };
    for (const auto& c : cases) {
        const OpenedFile opened = OpenRegularFile(c.path, c.flags);
        EXPECT_EQ(opened.fault, c.fault) << c.path;
        EXPECT_EQ(static_cast<bool>(opened), c.fault == FileFault::None) << c.path;
        EXPECT_EQ(opened.reason, c.reason) << c.path;
    }
    EXPECT_EQ(ReadFile(file), Bytes(AsBytes("sound").begin(), AsBytes("sound").end()));
    EXPECT_EQ(ReadFile(pipe), std::nullopt);
    EXPECT_THROW(WriteFile(folder, AsBytes("x")), std::system_error);
    EXPECT_EQ(NotARegularFile(link), "it is a named pipe, not a file");
    EXPECT_EQ(NotARegularFile(link, Links::NotFollowed), "it is a link, not a file");
    EXPECT_EQ(NotARegularFile(file), std::nullopt);
    EXPECT_EQ(ReadFileWithin(file, 5).bytes, ReadFile(file));
    EXPECT_EQ(ReadFileWithin(file, 4).reason, "it has 5 bytes, more than 4");
    EXPECT_EQ(ReadFileWithin(pipe, 100).reason, "it is a named pipe, not a file");
    EXPECT_EQ(ReadFileWithin(pipe, 100).fault, FileFault::NotAFile);
    EXPECT_EQ(ReadFileWithin(file, 4).fault, FileFault::None);  // Its bytes are to blame.
}

// What a link leads to may be out of reach for now, which says nothing of what it is: such a link
// must not be set aside as one that leads nowhere.
TEST(Files, ALinkIntoAClosedFolderIsNotTakenForOneThatLeadsNowhere) {
    const TempDir dir;
    std::filesystem::create_directory(dir / "closed");
    dir.Write("closed/file", "sound");
    std::filesystem::create_symlink("closed/file", dir / "link");
    std::filesystem::create_symlink("closed/none", dir / "dangling");
    chmod(dir.Path().c_str(), 0755);
    chmod((dir / "closed").c_str(), 0);
    const pid_t child = fork();
    if (child == 0) {
        // Permissions do not hold for root, so root looks as nobody.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        struct stat facts {};
        if (lstat((dir / "link").c_str(), &facts) != 0) _exit(3);
        _exit(NotARegularFile(dir / "link") == std::nullopt ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(NotARegularFile(dir / "dangling"), "it is a link that leads nowhere");
    chmod((dir / "closed").c_str(), 0755);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "Cannot look as nobody.";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << WEXITSTATUS(status);
}

}  // namespace
}  // namespace engine
