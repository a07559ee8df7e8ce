/*
 * Sends numbers through a signal to Listeners, whose sums show who heard what. The cases remove
 * handlers, let a target die, and change or destroy the signal while it is still emitting.
 */
#include "engine/base/signal.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Listener : Object {
    void Add(int amount) { sum += amount; }
    void Subtract(int amount) { sum -= amount; }
    int sum = 0;
};

TEST(Signal, RemovesAHandlerByTargetAndMethodAndForgetsDeadTargets) {
    Signal<int> signal;
    Listener first, second;
    auto doomed = std::make_unique<Listener>();
    for (Listener* each : {&first, &second, doomed.get()}) signal.Connect(each, &Listener::Add);

    EXPECT_FALSE(signal.Disconnect(&first, &Listener::Subtract));
    EXPECT_TRUE(signal.Disconnect(&first, &Listener::Add));
    // Of three handlers one is disconnected and one dies here, which leaves second alone.
    doomed.reset();
    signal.Emit(3);
    EXPECT_EQ(first.sum, 0);
    EXPECT_EQ(second.sum, 3);
    EXPECT_EQ(signal.Count(), 1);
}

TEST(Signal, HandlersMayChangeOrDestroyItWhileItEmits) {
    auto signal = std::make_unique<Signal<int>>();
    Listener removed, added, afterTheEnd;
    signal->Connect([&](int amount) {
        signal->Disconnect(&removed, &Listener::Add);
        if (amount == 1) signal->Connect(&added, &Listener::Add);
    });
    signal->Connect(&removed, &Listener::Add);
    // added joins during this round and hears only the next: its sum ends at 10, not 11.
    signal->Emit(1);
    signal->Connect([&](int) { signal.reset(); });
    signal->Connect(&afterTheEnd, &Listener::Add);
    signal->Emit(10);
    EXPECT_EQ(removed.sum, 0);
    EXPECT_EQ(added.sum, 10);
    EXPECT_EQ(afterTheEnd.sum, 0);
}

}  // namespace
}  // namespace engine
