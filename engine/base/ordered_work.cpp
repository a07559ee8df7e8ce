#include "engine/base/ordered_work.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

/// How long a helper that has run out of work watches for more before it sleeps. Waking a thread
/// that sleeps takes the system tens of microseconds, far longer than most jobs.
constexpr auto kWatchfulness = std::chrono::microseconds(200);
constexpr int kPausesBetweenLooks = 16;

/// Lets the other thread of the core run while this one waits for memory to change.
void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

}  // namespace

OrderedWork::OrderedWork(size_t slots, size_t helpers, Run run, Take take)
    : m_Run(std::move(run)),
      m_Take(std::move(take)),
      m_Slots(std::make_unique<Slot[]>(slots)),
      m_SlotCount(slots),
      m_ToRun(std::make_unique<uint32_t[]>(slots)),
      m_HelperCount(helpers) {}

OrderedWork::~OrderedWork() {
    m_Stopping = true;
    ++m_Wakes;
    m_Wakes.notify_all();
    for (std::thread& helper : m_Helpers) helper.join();
}

size_t OrderedWork::NextSlot() {
    if (m_Added - m_Taken == m_SlotCount) TakeOldest();
    return m_Added % m_SlotCount;
}

void OrderedWork::Add(bool done) {
    const size_t slot = NextSlot();
    ++m_Added;
    if (done || m_HelperCount == 0) {
        if (!done) m_Run(slot, Helpers());
        m_Slots[slot].done = true;
        return;
    }
    m_Slots[slot].done = false;
    const uint64_t offer = m_Offered.load(std::memory_order_relaxed);
    m_ToRun[offer % m_SlotCount] = static_cast<uint32_t>(slot);
    m_Offered = offer + 1;
    WakeHelpers();
}

void OrderedWork::TakeReady() {
    while (m_Taken < m_Added && m_Slots[m_Taken % m_SlotCount].done) {
        m_Take(m_Taken % m_SlotCount);
        ++m_Taken;
    }
}

void OrderedWork::TakeAll() {
    while (m_Taken < m_Added) TakeOldest();
    // Each slot keeps to jobs of much the same size from one round to the next, and so does the
    // memory that the caller keeps for it.
    m_Added = m_Taken = (m_Added + m_SlotCount - 1) / m_SlotCount * m_SlotCount;
}

void OrderedWork::TakeOldest() {
    const size_t slot = m_Taken % m_SlotCount;
    while (!m_Slots[slot].done)
        if (!RunOne(Helpers())) Pause();
    m_Take(slot);
    ++m_Taken;
}

// A job's slot is reused only once the job has been taken, and so has been claimed and read
// before: see NextSlot.
bool OrderedWork::RunOne(size_t worker) {
    uint64_t claim = m_Claimed;
    do {
        if (claim >= m_Offered) return false;
    } while (!m_Claimed.compare_exchange_weak(claim, claim + 1));
    const size_t slot = m_ToRun[claim % m_SlotCount];
    m_Run(slot, worker);
    m_Slots[slot].done = true;
    return true;
}

void OrderedWork::WakeHelpers() {
    if (m_Helpers.empty()) {
        for (size_t helper = 0; helper < m_HelperCount; ++helper)
            m_Helpers.emplace_back([this, helper] { Serve(helper); });
    }
    // A helper counts itself asleep before it looks for work a last time, so that of the two, one
    // sees the other.
    if (m_Sleeping > 0) {
        ++m_Wakes;
        m_Wakes.notify_all();
    }
}

void OrderedWork::Serve(size_t helper) {
    using Clock = std::chrono::steady_clock;
    while (!m_Stopping) {
        bool worked = false;
        const Clock::time_point giveUp = Clock::now() + kWatchfulness;
        while (!worked && !m_Stopping && Clock::now() < giveUp) {
            while (RunOne(helper)) worked = true;
            for (int i = 0; !worked && i < kPausesBetweenLooks; ++i) Pause();
        }
        if (worked) continue;

        ++m_Sleeping;
        const uint32_t wakes = m_Wakes;
        if (!m_Stopping && !RunOne(helper)) m_Wakes.wait(wakes);
        --m_Sleeping;
    }
}

size_t SpareThreads(size_t most) {
    const size_t cores = std::thread::hardware_concurrency();
    return std::min<size_t>(cores > 1 ? cores - 1 : 0, most);
}

}  // namespace engine
