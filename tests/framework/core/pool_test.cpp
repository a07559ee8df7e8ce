/*
 * Drives object pools and a task pool through small fakes that write down what is done to them. An
 * Entry notes its unloading and a Worker notes each boot, tick, recycle and exit, so the expected
 * strings fix the order of calls as well as their number. The object pools come from
 * Mod::ObjectPool on a stage, while the task pool stands alone.
 */
#include "framework/core/task/task_pool.h"
#include "tests/support/framework_stage.h"

namespace Bastrel {
namespace {

struct Entry final : SharedObject {
    Entry(std::string name, engine::Object* target, std::string& trace)
        : SharedObject(std::move(name), target), trace(trace) {}
    // A name followed by ! was unloaded by force, one followed by a dot was not. The callback runs
    // in the middle of the unloading, so a test can call back into the pools from there.
    void OnUnload(bool force) override {
        trace += Name + (force ? "!" : ".");
        if (onUnload) onUnload();
        SharedObject::OnUnload(force);
    }

    std::string& trace;
    std::function<void()> onUnload;
};
ENGINE_TYPE(Entry, SharedObject);

struct ObjectPools : testing::Test {
    // The pool takes ownership, so the pointer returned is good only while the pool keeps the
    // entry.
    Entry* Put(const ObjectPool<Entry>& pool, const char* name, int target) {
        auto entry = std::make_unique<Entry>(name, &targets[target], unloaded);
        Entry* made = entry.get();
        pool.Register(std::move(entry));
        return made;
    }

    // The string and the targets are declared before the stage, so they are destroyed after it and
    // outlast entries that still refer to them.
    std::string unloaded;
    engine::Object targets[4];
    FrameworkStage stage{""};
};

TEST_F(ObjectPools, ACachedEntryHasOneUserAtATime) {
    // As the checks here and in the next test show, the first flag lets an entry have several
    // users and the second makes names ignore case.
    const auto pool = Mod::ObjectPool->Create<Entry>("", false, true);
    Entry* first = Put(pool, "form", 0);
    Entry* second = Put(pool, "form", 1);
    // Target 1 already belongs to the second form, and a target can be registered only once.
    Put(pool, "twin", 1);
    EXPECT_EQ(stage.log.Take("Object twin was exist."), 1);

    EXPECT_EQ(pool.Spawn("FORM"), first);
    EXPECT_EQ(pool.Spawn(&targets[0]), nullptr);
    EXPECT_EQ(pool.Spawn("form"), second);
    EXPECT_FALSE(pool.CanSpawn("form"));
    pool.Recycle(&targets[1]);
    EXPECT_EQ(pool.Spawn("form"), second);
}

TEST_F(ObjectPools, ASharedEntryCountsItsUsers) {
    const auto pool = Mod::ObjectPool->Create<Entry>("", true, false);
    Entry* entry = Put(pool, "asset", 0);
    EXPECT_EQ(pool.Spawn("ASSET"), nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pool.Spawn("asset"), entry);
    // Three spawns and four recycles leave 3 - 4 = -1: the surplus recycle is logged, but it is
    // still counted.
    for (int i = 0; i < 4; ++i) pool.Recycle(&targets[0]);
    EXPECT_EQ(entry->UseCount, -1);
    EXPECT_EQ(stage.log.Take("Object asset recycle error"), 1);
}

TEST_F(ObjectPools, UnloadSparesWhatIsUsedOrLockedAndReleaseSparesNothing) {
    const auto pool = Mod::ObjectPool->Create<Entry>("pool", true, false);
    // Unloading b starts another unload inside the first. Each entry must still go only once, as
    // the single b and c in the final string show.
    Put(pool, "b", 0)->onUnload = [] { Mod::ObjectPool->Unload(); };
    Put(pool, "A", 1)->Locked = true;
    Put(pool, "a", 2);
    Put(pool, "c", 3);
    pool.Spawn("a");
    std::string names;
    for (const auto& info : pool.Get()->ObjectInfos()) names += info.Name;
    // Names sort by character code, so the capital comes first. Of the four, A is locked and a is
    // in use, which leaves b and c to unload.
    EXPECT_EQ(names, "Aabc");
    EXPECT_EQ(pool.Get()->CanUnloadCount(), 2);

    Mod::ObjectPool->Unload();
    EXPECT_FALSE(pool.CanSpawn("b"));
    EXPECT_TRUE(Mod::ObjectPool->Release(pool));
    EXPECT_EQ(unloaded, "b.c.A!a!");
    EXPECT_FALSE(pool);
}

TEST_F(ObjectPools, AreKeyedByEntryTypeAndName) {
    const engine::Type* type = &engine::TypeOf<Entry>();
    const IObjectPool* made = Mod::ObjectPool->Create(type, "one", true, false);
    EXPECT_EQ(Mod::ObjectPool->Get<Entry>("one").Get(), made);
    EXPECT_FALSE(Mod::ObjectPool->Create<Entry>("one", true, false));
    EXPECT_FALSE(Mod::ObjectPool->Create(type, "one", true, false));
    EXPECT_FALSE(Mod::ObjectPool->Create(&engine::TypeOf<int>(), "", true, false));
    EXPECT_FALSE(Mod::ObjectPool->Release<Entry>("two"));
    for (const char* warning : {"pool 'one'.", "pool 'Bastrel.Entry.one'.", "'int' is invalid."})
        EXPECT_EQ(stage.log.Take(warning), 1) << warning;
}

struct Chore final : Task {
    explicit Chore(int ticks) : ticksLeft(ticks) {}
    int ticksLeft;
    std::function<void()> onTick;
};

struct Worker final : ITaskAgent<Chore> {
    Worker(char name, std::string& trace) : name(name), trace(trace) {}
    void Note(const char* what) { trace += engine::Format(" {0}.{1}", name, what); }

    Chore* Task() const override { return chore.get(); }
    void Init() override {}
    void Boot(std::shared_ptr<Chore> task) override {
        chore = std::move(task);
        Note("boot");
        if (chore->ticksLeft == 0) chore->Status = TaskStatus::Done;
    }
    void Tick(float, float) override {
        Note("tick");
        if (--chore->ticksLeft == 0) chore->Status = TaskStatus::Error;
        // The callback may remove this very task, and Recycle then clears chore, so nothing may
        // use chore after this call.
        if (chore->onTick) chore->onTick();
    }
    void Recycle() override {
        Note("recycle");
        chore = nullptr;
    }
    void Exit() override { Note("exit"); }

    char name;
    std::string& trace;
    std::shared_ptr<Chore> chore;
};

struct Tasks : testing::Test {
    Tasks() {
        for (const char name : {'a', 'b'}) pool.AddAgent(std::make_shared<Worker>(name, trace));
    }
    std::shared_ptr<Chore> Add(int ticks) {
        auto chore = std::make_shared<Chore>(ticks);
        pool.AddTask(chore);
        return chore;
    }
    std::string Tick() {
        pool.Tick(0, 0);
        return std::exchange(trace, "");
    }

    LogWatch log;
    // The workers hold a reference to trace, so it must be declared before the pool that keeps
    // them.
    std::string trace;
    TaskPool<Chore> pool;
};

TEST_F(Tasks, RunOldestFirstAndFreeTheirAgentOneTickAfterEnding) {
    Add(0), Add(1);
    const auto running = Add(9), waiting = Add(9);
    EXPECT_EQ(waiting->Id, running->Id + 1);
    // Agent b, added last, is used first. Its 0-tick chore ends while booting, so b is recycled
    // and takes the 1-tick chore in the same tick. Agent a takes the third, and the fourth waits.
    EXPECT_EQ(Tick(), " b.boot b.recycle b.boot a.boot");
    EXPECT_FALSE(pool.AddTask(running) || pool.AddTask(waiting));
    EXPECT_EQ(log.Take("Task is executing.") + log.Take("Task was contain."), 2);
    EXPECT_EQ(Tick(), " b.tick a.tick");
    // The 1-tick chore ended in the previous tick, but b is recycled only now and then boots the
    // waiting chore.
    EXPECT_EQ(Tick(), " b.recycle a.tick b.boot");
    pool.Destroy();
    EXPECT_EQ(trace, " a.recycle a.exit b.recycle b.exit");
}

TEST_F(Tasks, MayRemoveThemselvesAndEachOtherWhileTicking) {
    const auto first = Add(9), second = Add(9);
    first->onTick = [&] {
        EXPECT_TRUE(pool.RemoveTask(first->Id) && pool.RemoveTask(second->Id));
        Add(9);
    };
    Tick();
    // The callback on b frees both agents before a has ticked. The chore it adds goes to a, the
    // agent freed last.
    EXPECT_EQ(Tick(), " b.tick b.recycle a.recycle a.boot");
    EXPECT_EQ(pool.TotalAgentCount(), 2);
}

}  // namespace
}  // namespace Bastrel
