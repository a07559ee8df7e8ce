#include "game/data/timers/time_utility.h"

#include "engine/base/describe.h"
#include "engine/base/time.h"
#include "game/data/player/prefs_utility.h"
#include "platform/ads/ad.h"

ENGINE_TYPE(TimeUtility, engine::Component);

void TimeUtility::InitTimer() {
    constexpr float kTickSeconds = 0.02f;
    CallRepeating(0, kTickSeconds, Tick);
    NoteFront();
    // A game that the system ends gets no word of it. The time played up to its last minute is
    // then counted all the same, and is not paid as time away at the next start.
    constexpr float kCountSeconds = 60;
    CallRepeating(kCountSeconds, kCountSeconds, [this] { CountPlayedTime(); });
}

std::optional<engine::DateTime> TimeUtility::StringToDatetime(std::string_view dateTimeStr,
                                                              std::string_view dateFormat) {
    if (dateTimeStr.empty()) return engine::DateTime::Now();
    return engine::DateTime::TryParse(dateTimeStr, dateFormat);
}

void TimeUtility::OnPause(bool paused) {
    if (!paused) return NoteFront();
    CountPlayedTime();
    m_FrontWall.reset();
    // A video takes the application to the background, but that is not time away.
    if (!AD::Instance().ADShow) PrefsUtility::SetOffLineTime();
}

void TimeUtility::OnQuit() {
    CountPlayedTime();
    PrefsUtility::SetOffLineTime();
}

void TimeUtility::NoteFront() {
    m_FrontWall = engine::DateTime::UtcNow();
    m_FrontStopwatch = engine::Time::Stopwatch();
}

void TimeUtility::CountPlayedTime() const {
    // The date set back while the game is in front would otherwise let the hours played since it
    // came to the front be paid again as time away.
    if (m_FrontWall)
        PrefsUtility::AddCountedTime(
            m_FrontWall->AddSeconds(engine::Time::Stopwatch() - m_FrontStopwatch));
}
