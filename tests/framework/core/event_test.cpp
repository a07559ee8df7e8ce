/*
 * Checks how events travel: Fire queues a payload until the tick, FireNow delivers it at once, and
 * handlers may throw, leave or fire more while an event is under way. Ping takes its payload from
 * a shared pool, to which it returns after delivery. Most tests use the module's own pool of
 * events through the fixture; one builds a pool by itself to check the default mode.
 */
#include "tests/support/framework_stage.h"

namespace Bastrel {
namespace {

struct Ping final : EventArgs<Ping> {
    // The object may have been used before, so whatever an event carries is set here.
    static Ptr Make(int number) {
        auto e = Acquire();
        e->number = number;
        return e;
    }
    int number = 0;
};

struct Listener : engine::Object {
    void OnPing(const Ping& e) { heard.push_back(e.number); }
    std::vector<int> heard;
};

struct Events : testing::Test {
    void On(std::function<void(int)> action) {
        Mod::Event->Subscribe(Ping::EventId(), [action](Sender, const EventArgs<>& e) {
            action(e.As<Ping>().number);
        });
    }

    FrameworkStage stage{""};
    Listener listener;
};

TEST_F(Events, WaitForTheTickAndThoseFiredInItJoinTheQueue) {
    Mod::Event->Subscribe(&listener, &Listener::OnPing);
    On([](int number) {
        // Without this the events fired below would fire further ones without end.
        if (number != 1) return;
        Mod::Event->Fire(nullptr, Ping::Make(4));
        Mod::Event->FireNow(nullptr, Ping::Make(2));
    });
    Mod::Event->Fire(nullptr, Ping::Make(1));
    Mod::Event->Fire(nullptr, Ping::Make(3));
    EXPECT_EQ(Mod::Event->Count(), 2);
    stage.Frames();
    // The handler for 1 delivers 2 on the spot and queues 4 behind the waiting 3, and the same
    // tick still reaches it.
    EXPECT_EQ(listener.heard, (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(Mod::Event->Count(), 0);
}

TEST_F(Events, AThrowingHandlerCostsOnlyTheRestOfItsEvent) {
    // Subscribed before the listener, so its throw keeps 1 from the listener, while 2 arrives.
    On([](int number) {
        if (number == 1) throw std::runtime_error("broken");
    });
    Mod::Event->Subscribe(&listener, &Listener::OnPing);
    Mod::Event->Fire(nullptr, Ping::Make(1));
    Mod::Event->Fire(nullptr, Ping::Make(2));
    stage.Frames();
    EXPECT_EQ(stage.log.Take("broken"), 1);
    EXPECT_EQ(listener.heard, std::vector{2});
    // The payload goes back to its pool even when a handler throws.
    EXPECT_EQ(Mod::Reference->ReferenceInfos().at(0).UsingCount, 0);
}

TEST_F(Events, NeverReachDuplicateRemovedOrDestroyedHandlers) {
    auto doomed = std::make_unique<Listener>();
    // Runs ahead of the listeners. During 1 it destroys doomed before its turn, and during 2 it
    // unsubscribes the other, so only 1 is heard, and once despite the double subscription.
    On([&](int number) {
        if (number == 2) Mod::Event->Unsubscribe(&listener, &Listener::OnPing);
        doomed.reset();
    });
    for (Listener* target : {&listener, &listener, doomed.get()})
        Mod::Event->Subscribe(target, &Listener::OnPing);
    EXPECT_EQ(stage.log.Take("not allow duplicate handler."), 1);
    for (const int number : {1, 2, 3}) Mod::Event->FireNow(nullptr, Ping::Make(number));
    EXPECT_EQ(listener.heard, std::vector{1});
}

TEST_F(Events, ADefaultPoolWantsExactlyOneHandler) {
    EventPool<Ping> pool(EventMode::Default);
    pool.FireNow(nullptr, Ping::Make(1));
    EXPECT_EQ(stage.log.Take("not allow no handler."), 1);

    int byDefault = 0;
    // Takes events that have no subscriber, which is why the payloads of 3 below do not reach it.
    pool.Handler = [&](Sender, const Ping& e) { byDefault += e.number; };
    pool.FireNow(nullptr, Ping::Make(2));
    for (int i = 0; i < 2; ++i)
        pool.Subscribe(Ping::EventId(), [&](Sender, const Ping&) { pool.Destroy(); });
    EXPECT_EQ(stage.log.Take("not allow multi-handler."), 1);
    for (int i = 0; i < 2; ++i) pool.Fire(nullptr, Ping::Make(3));
    pool.Tick();
    EXPECT_EQ(byDefault, 2);
}

TEST_F(Events, PayloadsComeBackClearedAndAreCounted) {
    auto first = Ping::Make(7);
    const Ping* address = first.get();
    Mod::Reference->Recycle(std::move(first));
    const auto again = Mod::Reference->Acquire<Ping>();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->number, 0);

    Mod::Reference->Add<Ping>(3);
    Mod::Reference->Remove<Ping>(5);
    const ReferenceInfo info = Mod::Reference->ReferenceInfos().at(0);
    EXPECT_EQ((std::vector{info.UnusedCount, info.UsingCount, info.AcquiredCount,
                           info.RecycledCount, info.AddedCount, info.RemovedCount}),
              (std::vector{0, 1, 2, 1, 4, 3}));
}

}  // namespace
}  // namespace Bastrel
