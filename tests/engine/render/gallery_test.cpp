/*
 * Plays the gallery with three buttons tapped and checks that, after two rounds of play, a further
 * round allocates nothing and composes at most 30 batches a frame.
 */
#include <gtest/gtest.h>

#include "engine/render/frame_composer.h"
#include "tools/bench/allocations.h"
#include "tools/drive/driver.h"

namespace engine {
namespace {

TEST(Gallery, ASteadyFrameTakesFewCallsAndNoMemory) {
    drive::Driver gallery({.launch = {.scene = "Gallery"}});
    for (const char* button : {"BtnRain", "BtnSnow", "BtnDialog"}) gallery.Tap(button);
    FrameComposer composer;
    const auto play = [&] {
        size_t mostCalls = 0;
        for (int step = 0; step < 30; ++step) {
            for (int frame = 0; frame < 6; ++frame) gallery.GetHost().Frame();
            mostCalls = std::max(mostCalls, composer.Compose().batches.size());
        }
        return mostCalls;
    };
    // These rounds run before the counter exists, so memory taken on first use is not counted.
    play();
    play();
    const bench::AllocationCounter allocations;
    const size_t calls = play();
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_LE(calls, 30u);
}

}  // namespace
}  // namespace engine
