#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

/// How much longer the sanitizers make the work of a test.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr unsigned kSlowerUnderSanitizers = 3;
#else
inline constexpr unsigned kSlowerUnderSanitizers = 1;
#endif

/// Runs `work` in a child process, where it can only tell by what it returns. False when it
/// returns false or throws, or has not ended by itself after `seconds`: it would have waited for
/// ever, as on a named pipe with nothing at its other end. Under the sanitizers it has longer.
[[nodiscard]] inline bool EndsWithin(unsigned seconds, const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(seconds * kSlowerUnderSanitizers);
        try {
            _exit(work() ? 0 : 1);
        } catch (const std::exception& failure) {
            // The child must not go on with the test's own code.
            fprintf(stderr, "%s\n", failure.what());
            _exit(1);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Permissions do not hold for root, so a test run as root shows what a player sees as nobody.
/// Anyone else is a player as they are.
constexpr uid_t kNobody = 65534;

inline bool IsRoot() { return geteuid() == 0; }

/// Whether nobody may pass through every folder of `path`, by the folders' modes.
inline bool NobodyPasses(const std::filesystem::path& path) {
    std::filesystem::path folder;
    for (const auto& part : std::filesystem::absolute(path)) {
        folder /= part;
        struct stat facts {};
        if (stat(folder.c_str(), &facts) != 0) return false;
        const mode_t may = facts.st_uid == kNobody   ? S_IXUSR
                           : facts.st_gid == kNobody ? S_IXGRP
                                                     : S_IXOTH;
        if (!(facts.st_mode & may)) return false;
    }
    return true;
}

/// A test's folder where a player can reach it. For root, that is in the temporary folder if nobody
/// may pass through it, or else in /tmp.
class PlayersFolder : public TempDir {
public:
    PlayersFolder() : TempDir(Place()) {}

private:
    static std::filesystem::path Place() {
        const auto own = std::filesystem::temp_directory_path();
        if (!IsRoot() || NobodyPasses(own) || !NobodyPasses("/tmp")) return own;
        return "/tmp";
    }
};

/// How work done as a player ended.
struct Played {
    bool done = false;    ///< The work returned true, in time.
    std::string notHere;  ///< Why the work cannot be done as a player here: the test skips.
};

/// Does `work` in a child process as a player, to whom permissions apply, on the files of `folder`:
/// as root, they are first given to nobody, as if nobody had made them, but for those of `others`,
/// which stay root's, as a game run as root leaves them. The player must also be able to read the
/// folders of `needs`, such as the game's own assets. The work tells only by what it returns,
/// within a minute, as with EndsWithin; its temporary folder is `folder`.
[[nodiscard]] inline Played AsAPlayer(const PlayersFolder& folder,
                                      const std::function<bool()>& work,
                                      const std::vector<std::string>& needs = {},
                                      const std::vector<std::string>& others = {}) {
    const auto notHere = [](std::string what) { return what + ": " + std::strerror(errno) + "."; };
    if (IsRoot()) {
        bool given = lchown(folder.Path().c_str(), kNobody, kNobody) == 0;
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Path()))
            if (std::ranges::find(others, file.path().string()) == others.end())
                given = given && lchown(file.path().c_str(), kNobody, kNobody) == 0;
        if (!given) return {.notHere = notHere("This process cannot give files to nobody")};
    }
    int why[2];
    if (pipe(why) != 0) return {.notHere = notHere("No pipe")};
    const bool done = EndsWithin(60, [&] {
        close(why[0]);
        std::string cannot;
        if (IsRoot() &&
            (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
            cannot = notHere("This process cannot become nobody");
        else if (access(folder.Path().c_str(), R_OK | W_OK | X_OK) != 0)
            cannot = notHere("A player cannot reach '" + folder.Path() + "'");
        for (const std::string& needed : needs)
            if (cannot.empty() && access(needed.c_str(), R_OK | X_OK) != 0)
                cannot = notHere("A player cannot reach '" + needed + "'");
        if (!cannot.empty()) {
            [[maybe_unused]] const auto written = write(why[1], cannot.data(), cannot.size());
            return false;
        }
        close(why[1]);
        // What the work makes for itself goes where the player can write.
        setenv("TMPDIR", folder.Path().c_str(), 1);
        return work();
    });
    close(why[1]);
    Played played{.done = done};
    char part[256];
    for (ssize_t got; (got = read(why[0], part, sizeof part)) > 0;)
        played.notHere.append(part, got);
    close(why[0]);
    return played;
}
