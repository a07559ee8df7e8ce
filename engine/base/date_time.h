#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time, possibly negative, in ticks of 100 ns. Sums and conversions that would leave
/// the range of int64_t stop at its end.
struct TimeSpan {
    static constexpr int64_t kMillisecond = 10'000;
    static constexpr int64_t kSecond = 1000 * kMillisecond;
    static constexpr int64_t kMinute = 60 * kSecond;
    static constexpr int64_t kHour = 60 * kMinute;
    static constexpr int64_t kDay = 24 * kHour;

    int64_t ticks = 0;

    static TimeSpan FromMilliseconds(int64_t milliseconds);
    /// To the nearest millisecond. Not a number is no time.
    static TimeSpan FromSeconds(double seconds);

    double TotalSeconds() const { return static_cast<double>(ticks) / kSecond; }

    /// The span broken down as a clock shows it.
    int Days() const { return static_cast<int>(ticks / kDay); }
    int Hours() const { return static_cast<int>(ticks % kDay / kHour); }
    int Minutes() const { return static_cast<int>(ticks % kHour / kMinute); }
    int Seconds() const { return static_cast<int>(ticks % kMinute / kSecond); }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of a calendar and a clock. It carries no time zone: local time unless said otherwise.
/// The default value is the zero date, the midnight that begins 1 January of the year 1. Dates run
/// from there to the end of the year 9999: whatever would lie outside, a sum, a clock or a number
/// of ticks, is taken as the nearest end.
///
/// In a pattern, runs of y, M, d, H, m, s and f stand for year, month, day, hour (of 24), minute,
/// second and fraction of a second, with at least as many digits. Other characters are themselves.
class DateTime {
public:
    static constexpr std::string_view kDefaultPattern = "MM/dd/yyyy HH:mm:ss";

    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0);

    /// From the host's wall clock.
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime UtcNow();

    /// The last tick of the year 9999.
    static DateTime MaxValue();

    static DateTime FromTicks(int64_t ticks);
    /// The midnight that begins 1970.
    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    /// Empty unless the whole text matches the pattern and names a real moment.
    static std::optional<DateTime> TryParse(std::string_view text,
                                            std::string_view pattern = kDefaultPattern);
    /// The empty pattern stands for the default one.
    std::string ToString(std::string_view pattern = {}) const;

    /// What the device's clock shows when universal time reads this.
    DateTime ToLocalTime() const { return *this + UtcOffset(); }
    /// How far the device's clock is ahead of universal time when universal time reads this: its
    /// time zone's offset then, summer time included. The zone is looked up afresh each time.
    TimeSpan UtcOffset() const;
    /// The universal time at which the device's clock, in its zone of now, reads this. A reading
    /// that the clock skips or shows twice, as the hour changes, is taken as one next to it.
    DateTime ToUniversalTime() const;

    /// Ticks of 100 ns since the zero date.
    int64_t Ticks() const { return m_Ticks; }
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return {m_Ticks % TimeSpan::kDay}; }
    /// The midnight that begins this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan{m_Ticks} + span).ticks); }
    DateTime operator-(TimeSpan span) const { return FromTicks((TimeSpan{m_Ticks} - span).ticks); }
    TimeSpan operator-(DateTime earlier) const { return {m_Ticks - earlier.m_Ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_Ticks = 0;
};

}  // namespace engine
