#include "game/data/timers/time_utility.h"

#include "engine/base/describe.h"
#include "game/data/player/prefs_utility.h"
#include "platform/ads/ad.h"

ENGINE_TYPE(TimeUtility, engine::Component);

void TimeUtility::InitTimer() {
    constexpr float kTickSeconds = 0.02f;
    CallRepeating(0, kTickSeconds, Tick);
}

std::optional<engine::DateTime> TimeUtility::StringToDatetime(std::string_view dateTimeStr,
                                                              std::string_view dateFormat) {
    if (dateTimeStr.empty()) return engine::DateTime::Now();
    return engine::DateTime::TryParse(dateTimeStr, dateFormat);
}

void TimeUtility::OnPause(bool paused) {
    // A video takes the application to the background, but that is not time away.
    if (paused && !AD::Instance().ADShow) PrefsUtility::SetOffLineTime();
}

void TimeUtility::OnQuit() { PrefsUtility::SetOffLineTime(); }
