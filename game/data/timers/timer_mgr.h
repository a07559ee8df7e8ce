#pragma once

#include <any>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/scene/component.h"

/// The timers of the race's pages: named by keys, and running on game time, in seconds.
///
/// A new timer is pending until the next update, and only then can be found, paused or destroyed by
/// its key. Adding a key again replaces a pending timer, but runs beside a running one. A timer
/// fires at most once a frame, and one of no duration does so in the late update.
class TimerMgr final : public engine::Component {
public:
    using Args = std::vector<std::any>;
    using TimerManagerHandler = engine::Delegate<>;
    using TimerManagerHandlerArgs = engine::Delegate<const Args&>;

    enum class TIMER_MODE { NORMAL, REPEAT };

    /// The one in the loaded scenes; null when there is none. A second one destroys itself.
    static TimerMgr* Instance();

    // Each is false, and adds nothing, for an empty key or a negative duration.
    bool AddTimer(std::string_view key, float duration, TimerManagerHandler handler);
    bool AddTimerRepeat(std::string_view key, float duration, TimerManagerHandler handler);
    bool AddTimer(std::string_view key, float duration, TimerManagerHandlerArgs handler, Args args);
    bool AddTimerRepeat(std::string_view key, float duration, TimerManagerHandlerArgs handler,
                        Args args);
    /// Fires `times` times; without end when that is 0 or less.
    bool AddTimerRepeat(std::string_view key, float duration, TimerManagerHandlerArgs handler,
                        int times, Args args);
    /// Not supported, as it has no duration: throws std::logic_error.
    [[noreturn]] static bool AddTimerRepeat(std::string_view key, const std::any& handler,
                                            int times);

    // These act on the oldest running timer of the key.

    /// It fires no more, and goes at the next update. False when there is none.
    bool Destroy(std::string_view key);
    using Component::Destroy;
    void BreakTimer(std::string_view key);
    void ResumeTimer(std::string_view key);
    void setTimerDuration(std::string_view key, float duration);
    float GetTimerLeft(std::string_view key);
    bool IsRunning(std::string_view key) { return Find(key) != nullptr; }
    using Component::IsRunning;

    void BreakTimerWithPrefix(std::string_view prefix);
    void ResumeTimerWithPrefix(std::string_view prefix);
    void ClearTimerWithPrefix(std::string_view prefix);
    float GetTimerLeftWithPrefix(std::string_view prefix) const;

private:
    struct Timer {
        /// Both overwrite what they are given. The other handler and the pause stay as they are.
        void Copy(std::string_view key, TIMER_MODE mode, double startTime, float duration,
                  TimerManagerHandler handler);
        void Copy(std::string_view key, TIMER_MODE mode, double startTime, float duration,
                  TimerManagerHandlerArgs handler, int times, Args args);

        float TimeLeft() const;
        void Run();
        void Break();
        void Resume();

        std::string m_Name;
        TIMER_MODE m_Mode = TIMER_MODE::NORMAL;
        double m_StartTime = 0;  ///< Of the current period.
        float m_duration = 0;
        bool m_Break = false;
        double m_BreakStart = 0;
        double m_BreakDuration = 0;  ///< Spent paused in the current period.
        TimerManagerHandler m_TimerEvent;
        TimerManagerHandlerArgs m_TimerArgsEvent;
        Args m_Args;
        int m_Times = 0;
        int m_CurrentTimes = 0;
        bool m_Ended = false;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    /// Begins the pending timer of that key afresh. `handler` is the rest of a Timer::Copy.
    bool Add(std::string_view key, TIMER_MODE mode, float duration, auto... handler);
    Timer* Find(std::string_view key);

    std::vector<Timer> m_TimerList;  ///< Changes size only at the start of an update.
    std::vector<Timer> m_AddTimerList;
};
