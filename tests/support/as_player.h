#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <functional>

/// How a part of a test that runs as a player ended.
enum class AsPlayer { Passed, Failed, CannotBeShownHere };

/// Runs `part` in a child process, as nobody when this is root, for whom permissions do not hold.
/// It passes when it returns true; one that throws or hangs for a minute fails.
inline AsPlayer RunAsPlayer(const std::function<bool()>& part) {
    constexpr int kCannotBeShownHere = 2;
    const pid_t child = fork();
    if (child == 0) {
        alarm(60);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(kCannotBeShownHere);
        try {
            _exit(part() ? 0 : 1);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return AsPlayer::Failed;
    if (WEXITSTATUS(status) == kCannotBeShownHere) return AsPlayer::CannotBeShownHere;
    return WEXITSTATUS(status) == 0 ? AsPlayer::Passed : AsPlayer::Failed;
}
