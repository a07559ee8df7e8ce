#pragma once

#include "engine/base/date_time.h"
#include "framework/core/component_singleton.h"
#include "game/data/timers/timer_heap.h"

/// Drives TimerHeap, and notes the time whenever the player leaves, for the offline reward.
class TimeUtility final : public ComponentSingleton<TimeUtility> {
public:
    /// From now on, ticks the heap every 0.02 seconds of game time.
    void InitTimer();

    /// Advances TimerHeap, and nothing else.
    static void Tick() { TimerHeap::Tick(); }

    static std::string DateTimeToString(engine::DateTime dateTime, std::string_view dateFormat) {
        return dateTime.ToString(dateFormat);
    }

    /// The empty text is now. Nothing when the text does not match the pattern.
    static std::optional<engine::DateTime> StringToDatetime(std::string_view dateTimeStr,
                                                            std::string_view dateFormat);

    /// Also true when `start` is on a later day than `end`.
    static bool IsSameDay(engine::DateTime start, engine::DateTime end) {
        return start.Date() >= end.Date();
    }

private:
    void OnPause(bool paused) override;
    void OnQuit() override;

    /// Notes the clocks as the game comes to the front.
    void NoteFront();
    /// Counts the time played since the game came to the front, by the stopwatch, which no
    /// setting of the date moves. Nothing while the game is behind.
    void CountPlayedTime() const;

    std::optional<engine::DateTime> m_FrontWall;
    double m_FrontStopwatch = 0;
};
