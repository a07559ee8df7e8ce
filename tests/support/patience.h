#pragma once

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
