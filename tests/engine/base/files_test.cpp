/*
 * Checks that file access deals only with regular files and neither hangs on, follows nor destroys
 * anything else in their place. Opening and reading report a fault and a reason, while a failed
 * write throws. NotARegularFile gives the reason alone, or nothing when the path is a file or
 * cannot be judged. The write test relies on the new content being made under a ".partial" name
 * before it takes the place of the old. Each test works in temporary folders of its own.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/child_process.h"
#include "tests/support/in_the_way.h"
#include "tests/support/log_watch.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

TEST(Files, OpenOnlyARegularFileAndNeverWait) {
    const TempDir dir;
    const std::string file = dir.Path() + "/file", pipe = dir.Path() + "/pipe",
                      folder = dir.Path() + "/folder", link = dir.Path() + "/link";
    WriteFile(file, AsBytes("sound"));
    // A plain open of a pipe waits for someone at the other end, and nobody is there. A blocking
    // open would hang this test instead of failing it.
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
        // The result converts to true exactly when there is no fault.
        EXPECT_EQ(static_cast<bool>(opened), c.fault == FileFault::None) << c.path;
        EXPECT_EQ(opened.reason, c.reason) << c.path;
    }
    EXPECT_EQ(ReadFile(file), Bytes(AsBytes("sound").begin(), AsBytes("sound").end()));
    EXPECT_EQ(ReadFile(pipe), std::nullopt);
    EXPECT_THROW(WriteFile(folder, AsBytes("x")), std::system_error);
    EXPECT_EQ(NotARegularFile(link), "it is a named pipe, not a file");
    EXPECT_EQ(NotARegularFile(link, Links::NotFollowed), "it is a link, not a file");
    EXPECT_EQ(NotARegularFile(file), std::nullopt);
    // The limit is inclusive: 5 bytes fit within 5 and are refused within 4.
    EXPECT_EQ(ReadFileWithin(file, 5).bytes, ReadFile(file));
    EXPECT_EQ(ReadFileWithin(file, 4).reason, "it has 5 bytes, more than 4");
    EXPECT_EQ(ReadFileWithin(pipe, 100).reason, "it is a named pipe, not a file");
    EXPECT_EQ(ReadFileWithin(pipe, 100).fault, FileFault::NotAFile);
    // A file that is too large has a reason but no fault, so a caller that looks only at the fault
    // would miss the refusal.
    EXPECT_EQ(ReadFileWithin(file, 4).fault, FileFault::None);  // Its bytes are to blame.
}

// What a link leads to may be out of reach for now, which says nothing of what it is: such a link
// must not be set aside as one that leads nowhere.
TEST(Files, ALinkIntoAClosedFolderIsNotTakenForOneThatLeadsNowhere) {
    const PlayersFolder dir;
    std::filesystem::create_directory(dir / "closed");
    // The links are relative and resolve from the folder they are in, so both lead into "closed",
    // one to a file and one to nothing.
    dir.Write("closed/file", "sound");
    std::filesystem::create_symlink("closed/file", dir / "link");
    std::filesystem::create_symlink("closed/none", dir / "dangling");
    // While the folder can be searched, the dangling link is recognised. Once it is closed, the
    // two links cannot be told apart, and neither may be condemned.
    EXPECT_EQ(NotARegularFile(dir / "dangling"), "it is a link that leads nowhere");
    chmod((dir / "closed").c_str(), 0);
    const Played played = AsAPlayer(dir, [&] {
        return NotARegularFile(dir / "link") == std::nullopt &&
               NotARegularFile(dir / "dangling") == std::nullopt;
    });
    // Opened again before the test can skip or fail, so that the folder never stays closed.
    chmod((dir / "closed").c_str(), 0755);
    if (!played.notHere.empty()) GTEST_SKIP() << played.notHere;
    EXPECT_TRUE(played.done);
}

// A write makes a file of its own, and then puts it in the file's place: whatever stood where it
// makes it is set aside or, when it is a file that an earlier write left half made, removed.
TEST(Files, AWriteNeverGoesThroughWhatStandsWhereItIsMade) {
    const TempDir outside;
    outside.Write("file", "outside");
    // Each case puts something at the path of the partial file. A null reason marks the one that
    // is removed silently; the others must be kept aside under a new name and logged with their
    // reason.
    auto cases = ThingsInTheWay(outside);
    // Not set aside, but removed.
    cases.push_back(
        {"a file half made", [](const auto& path) { WriteFile(path, AsBytes("half")); }, nullptr});
    for (const auto& c : cases) {
        const TempDir dir;
        LogWatch log;
        const std::string path = dir / "list.dat", partial = path + ".partial";
        c.make(partial);
        // The second write meets the finished file of the first and must replace it. It finds
        // nothing in the way any more, so the log below still has a single entry.
        for (const char* bytes : {"first", "second"}) {
            WriteFile(path, AsBytes(bytes));
            EXPECT_EQ(AsText(ReadFile(path).value()), bytes) << c.what;
            EXPECT_EQ(NotARegularFile(path, Links::NotFollowed), std::nullopt) << c.what;
        }
        // symlink_status looks at the link itself. A plain exists would follow a dangling link and
        // report nothing there, although the link still stands.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(partial))) << c.what;
        // Had the write gone through a link, the file in the other folder would now hold the new
        // bytes.
        EXPECT_EQ(AsText(ReadFile(outside / "file").value()), "outside") << c.what;
        const std::string aside = partial + ".unreadable-1";
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(aside)),
                  c.reason != nullptr)
            << c.what;
        if (c.reason) {
            EXPECT_EQ(
                log.Take("'" + partial + "' is set aside as '" + aside + "' (" + c.reason + ")."),
                1)
                << c.what;
        }
    }
}

TEST(Files, ASocketIsNotTakenForANamedPipe) {
    // Opening a socket's path can fail with the same error code, ENXIO, as opening a pipe that has
    // no reader, so the code alone does not tell which it is.
    const TempDir dir;
    const std::string path = dir / "socket";
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    // One byte less than the array holds, so the zero that ends the path stays in place.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    // Binding creates the socket's entry in the folder; nothing has to listen or connect.
    ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const OpenedFile opened = OpenRegularFile(path, O_RDONLY);
    EXPECT_EQ(opened.fault, FileFault::NotAFile);
    EXPECT_EQ(opened.reason, "it is a socket, not a file");
    close(listening);
}

}  // namespace
}  // namespace engine
