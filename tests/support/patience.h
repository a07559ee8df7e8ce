#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "tests/support/stage.h"

/// Runs frames until `done` holds, leaving other threads time between them. False after `frames`.
[[nodiscard]] inline bool Eventually(Stage& stage, const std::function<bool()>& done,
                                     int frames = 30'000) {
    for (; frames > 0 && !done(); --frames) {
        stage.Frames();
        usleep(1000);
    }
    return done();
}

/// How much longer the sanitizers make the work of a test.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr unsigned kSlowerUnderSanitizers = 3;
#else
inline constexpr unsigned kSlowerUnderSanitizers = 1;
#endif

/// Runs `work` in a child process, where it can only tell by what it returns. False when it
/// returns false, or has not ended by itself after `seconds`: it would have waited for ever, as on
/// a named pipe with nothing at its other end. Under the sanitizers it has longer.
[[nodiscard]] inline bool EndsWithin(unsigned seconds, const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(seconds * kSlowerUnderSanitizers);
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
