#include "engine/base/ordered_work.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace engine {
namespace {

/// Squares numbers in slots, and notes the results in the order they are taken.
struct Squares {
    explicit Squares(size_t slots, size_t helpers)
        : inputs(slots),
          outputs(slots),
          work(
              slots, helpers,
              [this](size_t slot, size_t worker) {
                  outputs[slot] = inputs[slot] * inputs[slot];
                  if (worker < work.Helpers()) ++byHelpers;
              },
              [this](size_t slot) { taken.push_back(outputs[slot]); }) {}

    /// Half of them are worked out by the owner before they are added.
    void Add(long number) {
        const size_t slot = work.NextSlot();
        inputs[slot] = number;
        const bool done = number % 2 == 0;
        if (done) outputs[slot] = number * number;
        work.Add(done);
        work.TakeReady();
    }

    std::vector<long> inputs, outputs, taken;
    std::atomic<int> byHelpers = 0;
    OrderedWork work;
};

TEST(OrderedWork, TakesResultsInTheOrderOfTheJobsWhoeverWorksThemOut) {
    for (const size_t helpers : {0, 1, 3}) {
        Squares squares(/*slots=*/16, helpers);
        std::vector<long> expected;
        for (int round = 0; round < 3; ++round) {
            // More jobs than slots, so that the owner has to wait for the oldest now and then.
            for (long number = 0; number < 100; ++number) {
                squares.Add(number + round);
                expected.push_back((number + round) * (number + round));
            }
            squares.work.TakeAll();
            EXPECT_EQ(squares.taken, expected) << helpers << " helpers, round " << round;
        }
        if (helpers == 0) {
            EXPECT_EQ(squares.byHelpers, 0);
        }
    }
}

TEST(OrderedWork, HelpersTakeUpJobsWhileTheOwnerGoesOn) {
    Squares squares(/*slots=*/64, /*helpers=*/2);
    for (long number = 1; number < 64; number += 2) squares.Add(number);
    // Helpers that slept wake for new jobs.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    for (long number = 1; number < 64; number += 2) squares.Add(number);
    const auto start = std::chrono::steady_clock::now();
    while (squares.byHelpers == 0 &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        std::this_thread::yield();
    squares.work.TakeAll();
    EXPECT_GT(squares.byHelpers, 0);
    EXPECT_EQ(squares.taken.size(), 64u);
}

}  // namespace
}  // namespace engine
