/*
 * Keeps keyed timers and fires their handlers from the component's update callbacks. Add puts a
 * timer in m_AddTimerList; OnUpdate drops ended timers, moves the pending ones to m_TimerList and
 * runs those with a duration, and OnLateUpdate runs the rest. Calls by key or prefix look only at
 * m_TimerList, and ending a timer just sets m_Ended. A handler may thus add or end timers while
 * m_TimerList is being walked, since neither changes its size.
 */
#include "game/data/timers/timer_mgr.h"

#include <stdexcept>

#include "engine/base/describe.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"

using engine::Time;

namespace {
auto& _Instance = engine::GameStatic<engine::Ref<TimerMgr>>();
}

ENGINE_TYPE(TimerMgr, engine::Component);

void TimerMgr::Timer::Copy(std::string_view key, TIMER_MODE mode, double startTime, float duration,
                           TimerManagerHandler handler) {
    m_Name = key;
    m_Mode = mode;
    m_StartTime = startTime;
    m_duration = duration;
    m_TimerEvent = std::move(handler);
}

void TimerMgr::Timer::Copy(std::string_view key, TIMER_MODE mode, double startTime, float duration,
                           TimerManagerHandlerArgs handler, int times, Args args) {
    Copy(key, mode, startTime, duration, m_TimerEvent);
    m_TimerArgsEvent = std::move(handler);
    m_Times = times;
    m_Args = std::move(args);
}

float TimerMgr::Timer::TimeLeft() const {
    // Started at 10 with a duration of 5 and paused from 12 to 15, a timer at 16 has an elapsed
    // time of 16 - 10 - 3 = 3, so 2 seconds are left. The subtraction is done in double, as float
    // would lose fractions of a second once the game time is large.
    const double elapsed = Time::Now() - m_StartTime - m_BreakDuration;
    return std::max(0.0f, m_duration - static_cast<float>(elapsed));
}

void TimerMgr::Timer::Run() {
    if (m_Ended || m_Break || TimeLeft() > 0) return;
    // The timer has not ended yet, so its handler can still find it by its key. If the handler
    // destroys it, m_Ended is set, and nothing below clears that.
    m_TimerEvent();
    m_TimerArgsEvent(m_Args);
    if (m_Mode == TIMER_MODE::NORMAL) {
        m_Ended = true;
        return;
    }
    // The next period counts from now and not from when this one was due, so lateness is not
    // caught up: with a duration of 1, a firing at 1.3 makes the next one due at 2.3.
    m_StartTime = Time::Now();
    m_BreakDuration = 0;
    // With m_Times at 3 the third firing ends it; at 0 the count is not even touched.
    if (m_Times >= 1 && ++m_CurrentTimes >= m_Times) m_Ended = true;
}

void TimerMgr::Timer::Break() {
    // A second Break must not move m_BreakStart, or the pause so far would be lost.
    if (!std::exchange(m_Break, true)) m_BreakStart = Time::Now();
}

void TimerMgr::Timer::Resume() {
    if (std::exchange(m_Break, false)) m_BreakDuration += Time::Now() - m_BreakStart;
}

TimerMgr* TimerMgr::Instance() {
    if (!_Instance) _Instance = engine::Scene::FindFirst<TimerMgr>();
    return _Instance;
}

void TimerMgr::OnCreate() {
    if (Instance() && Instance() != this) return Destroy();
    _Instance = this;
}

void TimerMgr::OnUpdate() {
    std::erase_if(m_TimerList, [](const Timer& timer) { return timer.m_Ended; });
    std::ranges::move(m_AddTimerList, std::back_inserter(m_TimerList));
    m_AddTimerList.clear();
    for (Timer& timer : m_TimerList)
        if (timer.m_duration != 0) timer.Run();
}

void TimerMgr::OnLateUpdate() {
    for (Timer& timer : m_TimerList)
        if (timer.m_duration == 0) timer.Run();
}

bool TimerMgr::Add(std::string_view key, TIMER_MODE mode, float duration, auto... handler) {
    if (duration < 0 || key.empty()) return false;
    const auto pending = std::ranges::find(m_AddTimerList, key, &Timer::m_Name);
    Timer& timer = pending == m_AddTimerList.end() ? m_AddTimerList.emplace_back() : *pending;
    // The start time is taken here, so the wait for the next update counts towards the duration.
    timer.Copy(key, mode, Time::Now(), duration, std::move(handler)...);
    return true;
}

bool TimerMgr::AddTimer(std::string_view key, float duration, TimerManagerHandler handler) {
    return Add(key, TIMER_MODE::NORMAL, duration, std::move(handler));
}

bool TimerMgr::AddTimerRepeat(std::string_view key, float duration, TimerManagerHandler handler) {
    return Add(key, TIMER_MODE::REPEAT, duration, std::move(handler));
}

bool TimerMgr::AddTimer(std::string_view key, float duration, TimerManagerHandlerArgs handler,
                        Args args) {
    return Add(key, TIMER_MODE::NORMAL, duration, std::move(handler), 0, std::move(args));
}

bool TimerMgr::AddTimerRepeat(std::string_view key, float duration, TimerManagerHandlerArgs handler,
                              Args args) {
    return AddTimerRepeat(key, duration, std::move(handler), 0, std::move(args));
}

bool TimerMgr::AddTimerRepeat(std::string_view key, float duration, TimerManagerHandlerArgs handler,
                              int times, Args args) {
    return Add(key, TIMER_MODE::REPEAT, duration, std::move(handler), times, std::move(args));
}

bool TimerMgr::AddTimerRepeat(std::string_view, const std::any&, int) {
    throw std::logic_error("A repeating timer without a duration is not implemented.");
}

// The pointer holds only until the next OnUpdate, which erases from the vector and appends to it.
TimerMgr::Timer* TimerMgr::Find(std::string_view key) {
    const auto found = std::ranges::find(m_TimerList, key, &Timer::m_Name);
    return found == m_TimerList.end() ? nullptr : &*found;
}

bool TimerMgr::Destroy(std::string_view key) {
    Timer* timer = Find(key);
    if (timer) timer->m_Ended = true;
    return timer != nullptr;
}

void TimerMgr::BreakTimer(std::string_view key) {
    if (Timer* timer = Find(key)) timer->Break();
}

void TimerMgr::ResumeTimer(std::string_view key) {
    if (Timer* timer = Find(key)) timer->Resume();
}

// The period's start stays: with 3 of 5 seconds gone, a duration of 4 leaves 1, and one of 2 makes
// the timer due at once.
void TimerMgr::setTimerDuration(std::string_view key, float duration) {
    if (Timer* timer = Find(key)) timer->m_duration = duration;
}

float TimerMgr::GetTimerLeft(std::string_view key) {
    const Timer* timer = Find(key);
    return timer ? timer->TimeLeft() : 0;
}

void TimerMgr::BreakTimerWithPrefix(std::string_view prefix) {
    for (Timer& timer : m_TimerList)
        if (timer.m_Name.starts_with(prefix)) timer.Break();
}

void TimerMgr::ResumeTimerWithPrefix(std::string_view prefix) {
    for (Timer& timer : m_TimerList)
        if (timer.m_Name.starts_with(prefix)) timer.Resume();
}

void TimerMgr::ClearTimerWithPrefix(std::string_view prefix) {
    for (Timer& timer : m_TimerList)
        if (timer.m_Name.starts_with(prefix)) timer.m_Ended = true;
}

// The first match in the list answers, which need not be the one with the least time left.
float TimerMgr::GetTimerLeftWithPrefix(std::string_view prefix) const {
    for (const Timer& timer : m_TimerList)
        if (timer.m_Name.starts_with(prefix)) return timer.TimeLeft();
    return 0;
}
