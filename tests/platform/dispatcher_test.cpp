/*
 * Queues actions for the main thread and lets frames run them, first from one thread and then from
 * four at once. Actions due in the same frame run in the order they were queued, and one that
 * throws does not keep the next from running.
 */
#include <thread>

#include "engine/base/time.h"
#include "platform/ads/ad_event.h"
#include "platform/ads/thread_dispatcher.h"
#include "tests/support/stage.h"

namespace {

using Dispatcher = TLMVandorThreadDispatcher;

TEST(Dispatcher, RunsInOrderOnceDueInRealTime) {
    Stage stage("");
    Dispatcher::Initialize();
    Dispatcher::Initialize();
    EXPECT_EQ(engine::Scene::FindAll<Dispatcher>().size(), 1u);
    // With game time stopped, the delay of 0.25 can only run out in real time.
    engine::Time::SetScale(0);

    std::string trace;
    Dispatcher::RunOnMainThread([&] { trace += "late "; }, 0.25f);
    Dispatcher::RunOnMainThread([&] {
        trace += "first ";
        // Queued while the queue is being worked off, so it waits for the next frame.
        Dispatcher::RunOnMainThread([&] { trace += "nested "; });
        throw std::runtime_error("broken");
    });
    Dispatcher::RunOnMainThread(nullptr);
    Dispatcher::RunOnMainThread([&] { trace += "second "; }, -1);
    stage.Frames();
    EXPECT_EQ(std::exchange(trace, ""), "first second ");
    EXPECT_EQ(stage.log.Take("broken"), 1);
    // At a sixtieth of a second each, 1 + 13 frames fall short of 0.25 seconds and the fifteenth
    // reaches it.
    stage.Frames(13);
    EXPECT_EQ(trace, "nested ");
    stage.Frames();
    EXPECT_EQ(trace, "nested late ");
}

TEST(Dispatcher, LosesNothingOfThreadsThatQueueAndSubscribeWhileFramesRun) {
    constexpr int kThreads = 4, kActions = 500;
    Stage stage("");
    Dispatcher::Initialize();
    AdEvent<> event;
    int next[kThreads] = {};
    int delayed = 0;

    // Declared after the state that the threads use, so they are joined before it is destroyed.
    std::vector<std::jthread> threads;
    for (int& expected : next) {
        threads.emplace_back([&] {
            for (int i = 0; i < kActions; ++i) {
                const engine::Delegate<> handler = [] {};
                event.Connect(handler);
                Dispatcher::RunOnMainThread([&expected, i] { EXPECT_EQ(expected++, i); });
                Dispatcher::RunOnMainThread([&] { ++delayed, event.Emit(); }, 0.05f);
                event.Disconnect(handler);
            }
        });
    }
    EXPECT_TRUE(stage.WaitUntil([&] { return delayed == kThreads * kActions; }, 1e7));
    for (const int count : next) EXPECT_EQ(count, kActions);
}

}  // namespace
