#pragma once

#include <memory>
#include <tuple>

#include "engine/base/delegate.h"

struct AbsTimerData {
    virtual ~AbsTimerData() = default;
    virtual void DoAction() = 0;

    uint32_t Id = 0;
    uint32_t Interval = 0;  ///< 0 runs it once.
    uint64_t NextTick = 0;  ///< When it is next due, on the heap's clock.
};

template <class... Args>
struct TimerData final : AbsTimerData {
    void DoAction() override { std::apply(Action, args); }

    engine::Delegate<Args...> Action;
    std::tuple<Args...> args;
};

/// The garage's timers. Times are milliseconds of real time, not counting the application's pauses:
/// the garage pays the time away once, as the offline reward, when the game resumes, and its timers
/// would pay it again. A callback may add and delete timers.
///
///     m_Timer = TimerHeap::AddTimer(5000, 5000, {this, &Car::Pay});
namespace TimerHeap {

/// Gives the record its id, counted from 1, and its times.
void Prepare(AbsTimerData& p, uint32_t start, uint32_t interval);

template <class T>
T GetTimerData(T p, uint32_t start, uint32_t interval) {
    Prepare(*p, start, interval);
    return p;
}

/// Queues a prepared record, and returns its id.
uint32_t AddTimer(std::shared_ptr<AbsTimerData> p);

/// Calls `handler` with `args` after `start`, and then every `interval` unless that is 0.
template <class... Args>
uint32_t AddTimer(uint32_t start, uint32_t interval,
                  std::type_identity_t<engine::Delegate<Args...>> handler, Args... args) {
    auto timer = GetTimerData(std::make_shared<TimerData<Args...>>(), start, interval);
    timer->Action = std::move(handler);
    timer->args = {std::move(args)...};
    return AddTimer(std::move(timer));
}
uint32_t AddTimer(uint32_t start, uint32_t interval, engine::Delegate<> handler);

// An id that is not queued is ignored, and gives null or 0.
void DelTimer(uint32_t timerId);
std::shared_ptr<AbsTimerData> GetTimer(uint32_t timerId);
uint32_t GetLeftTimeById(uint32_t timerId);
uint32_t GetLeftTime(const AbsTimerData* timer);

/// Moves the clock on, and runs every timer once for each time that it has come due.
void Tick();

}  // namespace TimerHeap
