/*
 * Counts 100 ns ticks from the zero date and converts them to and from calendar fields and text.
 * Fields is the meeting point: FieldsOf splits a moment into it, ToString prints from it, and
 * TryParse fills one, builds a moment and splits that again to check it. Results are brought into
 * the range of dates by FromTicks, while TimeSpan sums stop at the ends of int64_t on the way
 * there. Local time rests on UtcOffset, which asks the C library for the zone.
 */
#include "engine/base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/base/text.h"
#include "engine/base/time.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kZeroDate = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kEndOfDates = chrono::year(10000) / 1 / 1;
// About 3.2e18, roughly a third of what int64_t holds, so subtracting one moment from another
// needs no overflow check.
constexpr int64_t kMaxTicks = (kEndOfDates - kZeroDate).count() * TimeSpan::kDay - 1;

/// The pattern letters, in the order of Fields.
constexpr std::string_view kLetters = "yMdHmsf";
// The index of 'f' in kLetters and in Fields; it must move with them.
constexpr size_t kFraction = 6;
// A second has 10^7 ticks, so seven digits show a fraction exactly.
constexpr size_t kFractionDigits = 7;

/// Year, month, day, hour, minute, second, and ticks within the second.
using Fields = std::array<int, kLetters.size()>;

// Ticks are never negative, so the division rounds down to the right day.
Fields FieldsOf(DateTime moment) {
    const chrono::year_month_day date(kZeroDate + chrono::days(moment.Ticks() / TimeSpan::kDay));
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            moment.Hour(),
            moment.Minute(),
            moment.Second(),
            static_cast<int>(moment.Ticks() % TimeSpan::kSecond)};
}

/// Takes the leading run of one character off `pattern`.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty, as its first character is read. When it is a single run, the
    // search gives npos and substr takes it whole.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    pattern.remove_prefix(run.size());
    return run;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(int64_t milliseconds) {
    // The bound is divided first, so that the multiplication below cannot overflow.
    constexpr int64_t kLongest = std::numeric_limits<int64_t>::max() / kMillisecond;
    return {std::clamp(milliseconds, -kLongest, kLongest) * kMillisecond};
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Beyond this, every span lies outside the range of dates anyway.
    constexpr double kLongestMilliseconds = 1e17;
    // Clamping would let a NaN through, and llround has no defined result for it.
    if (std::isnan(seconds)) return {};
    return FromMilliseconds(
        std::llround(std::clamp(seconds * 1000, -kLongestMilliseconds, kLongestMilliseconds)));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    if (!__builtin_add_overflow(ticks, other.ticks, &sum)) return {sum};
    // A sum overflows only when both sides have the same sign, so the sign of `other` tells which
    // end was passed.
    return {other.ticks > 0 ? std::numeric_limits<int64_t>::max()
                            : std::numeric_limits<int64_t>::min()};
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(ticks, other.ticks, &difference)) return {difference};
    // Subtracting a negative span can only overflow upwards, a positive one only downwards.
    return {other.ticks < 0 ? std::numeric_limits<int64_t>::max()
                            : std::numeric_limits<int64_t>::min()};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   int millisecond) {
    // A field out of its range spills into the next larger one. These bounds keep the sum inside
    // int64_t, so that it can be clamped.
    static constexpr int kMostDays = 4'000'000;
    static constexpr int kMostOfAField = 1'000'000;
    const auto field = [](int value, TimeSpan unit) {
        return TimeSpan{std::clamp(value, -kMostOfAField, kMostOfAField) * unit.ticks};
    };
    // Year and month are clamped, not carried over: month 13 reads as December. The day is added
    // as a count from the first of the month, so 30 February 2023 becomes 2 March.
    const chrono::sys_days firstOfMonth =
        chrono::year(std::clamp(year, 0, 10000)) / std::clamp(month, 1, 12) / 1;
    const int64_t days =
        (firstOfMonth - kZeroDate).count() + std::clamp(day, -kMostDays, kMostDays) - 1;
    // Only the final sum is brought into range, so a negative field can still be offset by a later
    // one.
    m_Ticks = FromTicks((TimeSpan{days * TimeSpan::kDay} + field(hour, {TimeSpan::kHour}) +
                         field(minute, {TimeSpan::kMinute}) + field(second, {TimeSpan::kSecond}) +
                         field(millisecond, {TimeSpan::kMillisecond}))
                            .ticks)
                  .m_Ticks;
}

DateTime DateTime::MaxValue() { return FromTicks(kMaxTicks); }

DateTime DateTime::UtcNow() {
    return UnixEpoch() + TimeSpan::FromMilliseconds(Time::WallClockMs());
}

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime moment;
    moment.m_Ticks = std::clamp<int64_t>(ticks, 0, kMaxTicks);
    return moment;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, std::string_view pattern) {
    // Parts that the pattern leaves out read as midnight on 1 January of the year 1.
    Fields fields = {1, 1, 1};
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const size_t field = kLetters.find(run[0]);
        if (field == kLetters.npos) {
            if (!text.starts_with(run)) return std::nullopt;
            text.remove_prefix(run.size());
            continue;
        }
        // A lone letter takes one or two digits, so "d" reads both "7" and "12"; longer runs take
        // exactly their length.
        const bool takesSecondDigit =
            run.size() == 1 && field != kFraction && text.size() > 1 && IsDigit(text[1]);
        std::string digits(text.substr(0, run.size() + takesSecondDigit));
        if (digits.size() < run.size() || !std::ranges::all_of(digits, IsDigit))
            return std::nullopt;
        text.remove_prefix(digits.size());
        // Digits of a fraction count from the left: "25" becomes 2500000 ticks, a quarter of a
        // second.
        if (field == kFraction) digits.resize(kFractionDigits, '0');
        // The -1 of a number that does not parse matches no real field, so the checks at the end
        // refuse it.
        fields[field] = TryParseInt(digits).value_or(-1);
    }

    const auto [year, month, day, hour, minute, second, fraction] = fields;
    if (!text.empty() || year < 1 || year > 9999) return std::nullopt;
    const DateTime moment = DateTime(year, month, day, hour, minute, second) + TimeSpan{fraction};
    // A field out of its range has spilled into its neighbour.
    return FieldsOf(moment) == fields ? std::optional(moment) : std::nullopt;
}

// The run length is a minimum width, so "yy" prints 2024 in full. A fraction is cut, not rounded:
// 2560000 ticks under "ff" give "25".
std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty()) pattern = kDefaultPattern;
    const Fields fields = FieldsOf(*this);
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const size_t field = kLetters.find(run[0]);
        if (field == kLetters.npos)
            text += run;
        else if (field == kFraction)
            text += fmt::format("{:0{}}", fields[field], kFractionDigits).substr(0, run.size());
        else
            text += fmt::format("{:0{}}", fields[field], run.size());
    }
    return text;
}

TimeSpan DateTime::UtcOffset() const {
    const std::time_t seconds = (*this - UnixEpoch()).ticks / TimeSpan::kSecond;
    // The zone may have changed since it was last read: a traveller's device sets it anew.
    tzset();
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return {};
    return {local.tm_gmtoff * TimeSpan::kSecond};
}

// Say a zone goes from one to two hours ahead at 01:00 universal time. For a reading of 01:30, the
// first offset, taken as if the reading were universal, is two hours; the moment that gives,
// 23:30, has an offset of one hour, and the result is 00:30.
DateTime DateTime::ToUniversalTime() const {
    // The offset at a moment near enough, then the offset at the moment itself.
    const DateTime nearby = *this - UtcOffset();
    return *this - nearby.UtcOffset();
}

int DateTime::Day() const { return FieldsOf(*this)[2]; }

}  // namespace engine
