/*
 * Checks the game's timers, the queue with keys and the event manager by moving the stage's clock
 * and comparing which callbacks ran and in what order. Time passes only where a test waits, skips
 * or runs frames, so the expected counts are exact. TimerHeap is used through static calls in
 * milliseconds, while TimerMgr is a component that counts in seconds and knows its timers by key.
 */
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "game/data/events/event_manager.h"
#include "game/data/timers/keyed_priority_queue.h"
#include "game/data/timers/time_utility.h"
#include "game/data/timers/timer_heap.h"
#include "game/data/timers/timer_mgr.h"
#include "tests/support/stage.h"

namespace {

using testing::ElementsAre;

TEST(TimerHeap, KeepsRealTimeAndCatchesUpButNotOverAPause) {
    Stage stage;
    TimeUtility::Instacne().InitTimer();
    int runs = 0;
    TimerHeap::AddTimer(1000, 1000, [&] { ++runs; });
    // The extra tenth of a second lets the run that is due at 100 seconds take place.
    stage.Wait(100.1);
    EXPECT_EQ(runs, 100);

    // Ten seconds pass in one jump, and the ten runs that fell due are all made up for. The jump
    // of 500 seconds during the pause below adds none.
    stage.Clock().Skip(10);
    stage.Frames(3);
    EXPECT_EQ(runs, 110);

    stage.host.SetPaused(true);
    stage.Clock().Skip(500);
    stage.host.SetPaused(false);
    stage.Frames(3);
    EXPECT_EQ(runs, 110);
}

TEST(TimerHeap, RunsOnForMonths) {
    constexpr int kSecondsPerDay = 86'400;
    Stage stage;
    TimerHeap::Tick();
    int runs = 0;
    // The first run is due at once and the next after 86,400,000 ms. In 120 days the clock passes
    // 10 billion ms, more than the 4,294,967,296 that 32 bits can count.
    TimerHeap::AddTimer(0, kSecondsPerDay * 1000, [&] { ++runs; });
    for (int day = 1; day <= 120; ++day) {
        // Each step is a second short of a day, so exactly one run falls due in it: on day 2 the
        // clock is at 172,798 seconds, past the run at 86,400 but before the one at 172,800.
        stage.Clock().Skip(kSecondsPerDay - 1);
        TimerHeap::Tick();
        ASSERT_EQ(runs, day);
    }
}

TEST(TimerHeap, CallbacksMayAddAndDeleteTimers) {
    Stage stage;
    TimerHeap::Tick();
    std::string order;
    // This timer repeats every 5 ms, so the skips of a second would add more than one 'b' if it
    // did not delete itself here. The timer that it adds waits for the next tick, even with a
    // delay of 0.
    const uint32_t id = TimerHeap::AddTimer(20, 5, [&] {
        order += 'b';
        TimerHeap::DelTimer(1);
        TimerHeap::AddTimer(0, 0, [&] { order += 'c'; });
    });
    // It is added later but due earlier, so 'a' comes before 'b'.
    TimerHeap::AddTimer(
        10, 0, [&](char letter) { order += letter; }, 'a');
    EXPECT_EQ(TimerHeap::GetLeftTimeById(id), 21u);
    for (const char* expected : {"ab", "abc", "abc"}) {
        stage.Clock().Skip(1);
        TimerHeap::Tick();
        EXPECT_EQ(order, expected);
    }
}

TEST(KeyedPriorityQueue, StaysOrderedThroughRemovals) {
    KeyedPriorityQueue<int, const int*, int> queue;
    engine::Random random(7);
    // The queue holds pointers into this array, which has to outlive it in use. With 200 keys and
    // only 50 priorities many are equal.
    int priorities[200];
    for (int key = 0; key < 200; ++key) {
        priorities[key] = random.Next(50);
        queue.Enqueue(key, &priorities[key], priorities[key]);
    }
    // This takes out the keys 0, 3, up to 198, which are 67, and leaves 133.
    for (int key = 0; key < 200; key += 3) EXPECT_EQ(queue.Remove(key), &priorities[key]);
    EXPECT_EQ(queue.Get(3), nullptr);
    // No item of priority 10 can be greater than 10, so a result would come from another priority.
    EXPECT_EQ(queue.FindByPriority(10, [](const int* p) { return *p > 10; }), nullptr);

    std::vector<int> order;
    while (const int* next = queue.Dequeue()) order.push_back(*next);
    EXPECT_EQ(order.size(), 133u);
    EXPECT_TRUE(std::ranges::is_sorted(order));
}

struct KeyedTimers : testing::Test {
    TimerMgr::TimerManagerHandler Note(char letter) {
        return [this, letter] { fired += letter; };
    }

    Stage stage;
    TimerMgr& timers = engine::Node::Create("Timers").Add<TimerMgr>();
    std::string fired;
};

TEST_F(KeyedTimers, AKeyReplacesAPendingTimerButRunsBesideARunningOne) {
    // A negative time is refused.
    EXPECT_FALSE(timers.AddTimer("key", -1, Note('x')));
    timers.AddTimer("key", 1, Note('x'));
    timers.AddTimer("key", 2, Note('a'));
    // The timer starts only with the next frame, so there is nothing running to destroy yet. It is
    // not lost either: 'a' still fires.
    EXPECT_FALSE(timers.Destroy("key"));
    stage.Frames();
    // 'a' is running now, so 'b' does not replace it. 'b' is due after one second and 'a' after
    // two.
    timers.AddTimer("key", 1, Note('b'));
    stage.Wait(3);
    EXPECT_EQ(fired, "ba");
    EXPECT_FALSE(timers.IsRunning("key"));
}

TEST_F(KeyedTimers, RepeatUntilCountedOutOrDestroyed) {
    timers.AddTimerRepeat(
        "counted", 0.1f, [&](const TimerMgr::Args& args) { fired += std::any_cast<char>(args[0]); },
        3, {'c'});
    stage.Wait(1);
    // A period of 0 fires once in each frame.
    timers.AddTimerRepeat("page.frame", 0, Note('f'));
    stage.Frames(2);
    timers.ClearTimerWithPrefix("page.");
    stage.Frames(2);
    EXPECT_EQ(fired, "cccff");
}

TEST_F(KeyedTimers, ABreakExtendsThePeriod) {
    timers.AddTimer("key", 5, Note('a'));
    stage.Wait(1);
    timers.BreakTimer("key");
    stage.Wait(2);
    timers.ResumeTimer("key");
    // One second ran before the break, and the two seconds of the break do not count. The period
    // of 5 ends at 7 seconds: 6.9 is too early and 7.1 is late enough.
    stage.Wait(3.9);
    EXPECT_EQ(fired, "");
    stage.Wait(0.2);
    EXPECT_EQ(fired, "a");
}

struct Listener : engine::Object {
    void None() { heard.push_back(0); }
    void One(int value) { heard.push_back(value); }
    // Swaps the listener while its own event is being triggered. The new one hears only the next
    // trigger.
    void HandOver() {
        EventManager::Remove("event", this, &Listener::HandOver);
        EventManager::Add("event", this, &Listener::None);
    }
    std::vector<int> heard;
};

TEST(EventManager, MatchesListenersByArgumentCountAndRemovesByIdentity) {
    Stage stage;
    Listener listener, other;
    EventManager::Add("event", &listener, &Listener::One);
    EventManager::Add("event", &listener, &Listener::One, 1);
    // The last argument does not match either listener added above, so both stay and hear the 7.
    EventManager::Remove("event", &listener, &Listener::One, 2);
    EventManager::Add("event", &listener, &Listener::HandOver);
    // This listener is destroyed at the end of the statement, and the triggers below must pass it
    // over.
    EventManager::Add("event", std::make_unique<Listener>().get(), &Listener::One);
    EventManager::Remove("event", &other, &Listener::One);
    EventManager::Trigger("event", 7);
    // The argument count fits, but a double is not the int that the listener takes.
    EXPECT_THROW(EventManager::Trigger("event", 1.5), std::bad_cast);

    // Without a last argument both entries of this method go, so nobody hears the 8.
    EventManager::Remove("event", &listener, &Listener::One);
    EventManager::Trigger("event", 8);
    // Without arguments only HandOver fits, and it adds None. The second trigger reaches None,
    // which notes the 0.
    EventManager::Trigger("event");
    EventManager::Trigger("event");
    EXPECT_THAT(listener.heard, ElementsAre(7, 7, 0));
}

}  // namespace
