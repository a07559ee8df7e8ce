#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

/// Jobs that one thread, the owner, adds in order, that helper threads work out meanwhile in any
/// order, and whose results the owner takes in the order they were added, as if it had done them
/// one after the other. Each job has a slot, whose input and result the caller keeps: it is the
/// owner's until the job is added, then the worker's until it is done, then the owner's again.
///
/// The helpers start with the first job that they may run, and stop with the object. Between jobs
/// they watch for more for a moment, and then sleep. While the owner waits for a result, it works
/// out jobs too. Once the helpers have started, nothing here locks or allocates.
class OrderedWork {
public:
    /// Works out the job in `slot`, as worker number `worker`.
    using Run = std::function<void(size_t slot, size_t worker)>;
    /// Takes the result of the job in `slot`, on the owner's thread.
    using Take = std::function<void(size_t slot)>;

    /// The owner waits for the oldest job when all `slots` hold jobs not yet taken.
    OrderedWork(size_t slots, size_t helpers, Run run, Take take);
    ~OrderedWork();

    OrderedWork(const OrderedWork&) = delete;
    OrderedWork& operator=(const OrderedWork&) = delete;

    /// The helpers are workers 0 to Helpers() - 1, and the owner is worker Helpers().
    size_t Helpers() const { return m_HelperCount; }

    /// Where the next job goes. After TakeAll, jobs begin again at slot 0.
    size_t NextSlot();

    /// Adds the job in NextSlot. One that is `done` has been worked out already, and only waits
    /// to be taken in its turn.
    void Add(bool done);

    /// Takes the results at the front that are ready.
    void TakeReady();

    /// Takes all results, working out meanwhile the jobs that no helper has begun.
    void TakeAll();

private:
    struct Slot {
        std::atomic<bool> done = false;
    };

    bool RunOne(size_t worker);
    void TakeOldest();
    void Serve(size_t helper);
    void WakeHelpers();

    Run m_Run;
    Take m_Take;
    std::unique_ptr<Slot[]> m_Slots;
    size_t m_SlotCount;

    // Jobs are numbered from the first ever; job n lies in slot n % m_SlotCount.
    uint64_t m_Added = 0;
    uint64_t m_Taken = 0;

    // The jobs that are not done when added are numbered again, for the helpers to claim in turn.
    std::unique_ptr<uint32_t[]> m_ToRun;  ///< The slot of each, by the same rule.
    std::atomic<uint64_t> m_Offered = 0;
    std::atomic<uint64_t> m_Claimed = 0;

    std::atomic<uint32_t> m_Wakes = 0;
    std::atomic<int> m_Sleeping = 0;
    std::atomic<bool> m_Stopping = false;
    size_t m_HelperCount;
    std::vector<std::thread> m_Helpers;
};

/// How many threads may help the calling one with work of a millisecond or two: those that the
/// machine has to spare, but no more than `most`.
size_t SpareThreads(size_t most);

}  // namespace engine
