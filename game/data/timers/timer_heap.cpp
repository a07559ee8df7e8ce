#include "game/data/timers/timer_heap.h"

#include <mutex>
#include <optional>

#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "game/data/timers/keyed_priority_queue.h"

namespace TimerHeap {
namespace {

using Timer = std::shared_ptr<AbsTimerData>;

struct State {
    uint32_t nextTimerId = 0;
    uint64_t tick = 0;  ///< 32 bits would last for only 49 days of a game left running.
    KeyedPriorityQueue<uint32_t, Timer, uint64_t> m_queue;
    std::optional<double> started;  ///< The stopwatch's reading at the first Tick.
    std::mutex timerLock;           ///< Guards the queue.
};
State& state = engine::GameStatic<State>();

/// The first timer if it is due, already queued again if it repeats.
Timer TakeDue() {
    const std::lock_guard lock(state.timerLock);
    Timer timer = state.m_queue.Peek();
    if (!timer || state.tick < timer->NextTick) return nullptr;
    state.m_queue.Dequeue();
    if (timer->Interval != 0) {
        timer->NextTick += timer->Interval;
        state.m_queue.Enqueue(timer->Id, timer, timer->NextTick);
    }
    return timer;
}

}  // namespace

void Prepare(AbsTimerData& p, uint32_t start, uint32_t interval) {
    p.Id = ++state.nextTimerId;
    p.Interval = interval;
    p.NextTick = start + state.tick + 1;
}

uint32_t AddTimer(Timer p) {
    const std::lock_guard lock(state.timerLock);
    state.m_queue.Enqueue(p->Id, p, p->NextTick);
    return p->Id;
}

uint32_t AddTimer(uint32_t start, uint32_t interval, engine::Delegate<> handler) {
    return AddTimer<>(start, interval, std::move(handler));
}

void DelTimer(uint32_t timerId) {
    const std::lock_guard lock(state.timerLock);
    state.m_queue.Remove(timerId);
}

Timer GetTimer(uint32_t timerId) {
    const std::lock_guard lock(state.timerLock);
    return state.m_queue.Get(timerId);
}

uint32_t GetLeftTimeById(uint32_t timerId) { return GetLeftTime(GetTimer(timerId).get()); }

uint32_t GetLeftTime(const AbsTimerData* timer) {
    if (!timer || timer->NextTick <= state.tick) return 0;
    return static_cast<uint32_t>(timer->NextTick - state.tick);
}

void Tick() {
    // Measured from the first tick: summing each tick's whole milliseconds would run 3 % slow. The
    // stopwatch stands still in the background, whose time the offline reward pays on resuming.
    const double now = engine::Time::Stopwatch();
    if (!state.started) state.started = now;
    state.tick = static_cast<uint64_t>((now - *state.started) * 1000);
    while (const Timer timer = TakeDue()) timer->DoAction();
}

}  // namespace TimerHeap
