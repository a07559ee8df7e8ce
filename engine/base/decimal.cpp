/*
 * Does exact arithmetic on BigInteger units and rounds once, when a result is fitted into 96 bits
 * and 28 places. Fit is the gate for that: the constructor from units, parsing and division go
 * through it, and the other operators reach it through the constructor. Sums and comparisons first
 * bring both sides to a common scale with UnitsAt. Where Fit finds no room, InRange turns its
 * empty result into an exception, while TryParse passes it on.
 */
#include "engine/base/decimal.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/text.h"

namespace engine {
namespace {

constexpr int64_t kWord = int64_t{1} << 32;
constexpr int kScaleShift = 16;
constexpr uint32_t kScaleMask = 0xFFu << kScaleShift;
constexpr uint32_t kSignBit = 1u << 31;
// Caps a parsed exponent, so that "1e999999999" does not make Fit build a power of ten with a
// billion digits.
constexpr int kMaxExponent = 400;

const BigInteger& MaxUnits() {
    static const BigInteger units = BigInteger(kWord) * kWord * kWord - 1;
    return units;
}

// Compares twice the remainder with the divisor, which finds halves without fractions: 25 / 10
// stays 2, 35 / 10 becomes 4. The step away from zero takes its sign from the operands, as the
// quotient may be zero: -7 / 10 gives -1.
BigInteger DivideToNearestEven(const BigInteger& dividend, const BigInteger& divisor) {
    const BigInteger quotient = dividend / divisor;
    const auto half = (dividend % divisor).Abs() * 2 <=> divisor.Abs();
    const bool away = half > 0 || (half == 0 && quotient % 2 != 0);
    return away ? quotient + dividend.Sign() * divisor.Sign() : quotient;
}

Decimal InRange(std::optional<Decimal> number) {
    if (!number) throw std::overflow_error("The number is beyond the range of a decimal.");
    return *std::move(number);
}

/// Takes a sign off either end of `text`; true for a minus.
bool TakeSign(std::string_view& text) {
    for (const char sign : {'-', '+'}) {
        if (text.starts_with(sign))
            text.remove_prefix(1);
        else if (text.ends_with(sign))
            text.remove_suffix(1);
        else
            continue;
        // One sign at most is taken, so "-5-" keeps its last minus and is refused as a stray
        // character.
        return sign == '-';
    }
    return false;
}

}  // namespace

Decimal::Decimal(BigInteger units, int scale) : Decimal(InRange(Fit(std::move(units), scale))) {}
Decimal::Decimal(float value) : Decimal(FromReal(value, 7)) {}
Decimal::Decimal(double value) : Decimal(FromReal(value, 15)) {}

Decimal Decimal::Max() { return Decimal(MaxUnits()); }

// Places beyond the 28th move into the divisor: 12345 at scale 30 is divided by 100 and kept as
// 123 at scale 28. While the result is too large, a place is given up and the original units are
// divided again. Rounding an already rounded result would go wrong: 3.46 would pass through 3.5 to
// 4.
std::optional<Decimal> Decimal::Fit(BigInteger units, int scale, BigInteger divisor) {
    if (scale < 0) units *= BigInteger::PowerOfTen(-scale);
    if (scale > kMaxScale) divisor *= BigInteger::PowerOfTen(scale - kMaxScale);
    Decimal result;
    for (result.m_Scale = std::clamp(scale, 0, kMaxScale); result.m_Scale >= 0; --result.m_Scale) {
        result.m_Units = DivideToNearestEven(units, divisor);
        if (result.m_Units.Abs() <= MaxUnits()) return result;
        divisor *= 10;
    }
    return std::nullopt;
}

// Going through text drops the binary noise, so 0.1f becomes 0.1. Infinity and NaN print as words
// that do not parse, and so throw std::overflow_error as well.
Decimal Decimal::FromReal(double value, int digits) {
    return InRange(TryParse(fmt::format("{:.{}g}", value, digits)));
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    int scale = 0;
    if (const size_t mark = text.find_first_of("eE"); mark != text.npos) {
        const auto exponent = TryParseInt(text.substr(mark + 1));
        if (!exponent) return std::nullopt;
        // An exponent lowers the scale and each digit after the point raises it: "1.5e3" ends as
        // 15 at scale -2, which is 1500.
        scale = -std::clamp(*exponent, -kMaxExponent, kMaxExponent);
        text = text.substr(0, mark);
    }

    std::string digits;
    bool inFraction = false;
    for (const char c : text) {
        if (IsDigit(c)) {
            digits += c;
            scale += inFraction;
        } else if (c == '.' && !inFraction) {
            // A second point falls through to the refusal below. Commas are dropped wherever they
            // follow a digit of the whole part, whatever the group size: "1,2,3" reads as 123.
            inFraction = true;
        } else if (c != ',' || inFraction || digits.empty()) {
            return std::nullopt;
        }
    }
    const auto units = BigInteger::TryParse(digits);
    return units ? Fit(negative ? -*units : *units, scale) : std::nullopt;
}

Decimal Decimal::Parse(std::string_view text) {
    if (auto number = TryParse(text)) return *std::move(number);
    throw std::invalid_argument("'" + std::string(text) + "' is not a decimal number.");
}

std::optional<Decimal> Decimal::FromBits(const Bits& bits) {
    const auto scale = static_cast<int>((bits[3] & kScaleMask) >> kScaleShift);
    // A scale above 28 or any bit outside the scale and sign fields is refused.
    if (scale > kMaxScale || (bits[3] & ~(kScaleMask | kSignBit))) return std::nullopt;
    const BigInteger units = (BigInteger(bits[2]) * kWord + bits[1]) * kWord + bits[0];
    return Decimal(bits[3] & kSignBit ? -units : units, scale);
}

// Keeps the scale, so 1.50 is stored as 150, 0, 0 and a last word with scale 2. Zero has no sign
// here, so a sign bit given to FromBits with zero words does not come back.
Decimal::Bits Decimal::ToBits() const {
    Bits bits{};
    BigInteger rest = m_Units.Abs();
    for (int word = 0; word < 3; ++word, rest /= kWord)
        bits[word] = static_cast<uint32_t>((rest % kWord).ToInt64().value_or(0));
    bits[3] = static_cast<uint32_t>(m_Scale) << kScaleShift | (m_Units < 0 ? kSignBit : 0);
    return bits;
}

std::string Decimal::ToString(std::string_view pattern) const {
    std::string text = m_Units.Abs().ToString();
    if (const auto places = static_cast<size_t>(m_Scale); places > 0) {
        // Pads until a digit stands before the point: 5 at scale 3 becomes "0005", then "0.005".
        // The sign comes later, as it would upset this count.
        if (text.size() <= places) text.insert(0, places + 1 - text.size(), '0');
        text.insert(text.size() - places, 1, '.');
    }
    if (m_Units < 0) text.insert(0, 1, '-');
    return ApplyNumberPattern(text, pattern);
}

double Decimal::ToDouble() const {
    return m_Units.ToDouble() / BigInteger::PowerOfTen(m_Scale).ToDouble();
}

BigInteger Decimal::ToBigInteger() const { return m_Units / BigInteger::PowerOfTen(m_Scale); }

int Decimal::ToInt() const {
    using Limits = std::numeric_limits<int>;
    const BigInteger whole = ToBigInteger();
    // Clamping is done in double, which holds both ends of int exactly, so the cast stays in
    // range.
    return static_cast<int>(std::clamp<double>(whole.ToDouble(), Limits::min(), Limits::max()));
}

Decimal Decimal::Floor() const {
    const Decimal whole = Truncate();
    // Truncation moves negative numbers up: -1.5 becomes -1, which is too large, so one more is
    // taken off.
    return whole > *this ? whole - 1 : whole;
}

// Never adds places. Negative `places` round whole digits: 1250 to -2 places gives 12 at scale -2,
// which is 1200.
Decimal Decimal::Round(int places) const {
    if (places >= m_Scale) return *this;
    return Decimal(DivideToNearestEven(m_Units, BigInteger::PowerOfTen(m_Scale - places)), places);
}

// `scale` must not be below m_Scale. The result is exact and may exceed 96 bits.
BigInteger Decimal::UnitsAt(int scale) const {
    return scale == m_Scale ? m_Units : m_Units * BigInteger::PowerOfTen(scale - m_Scale);
}

// Needs `keptPlaces` of zero or more, which also ends the loop for a zero.
Decimal Decimal::WithoutTrailingZeros(int keptPlaces) const {
    Decimal result = *this;
    for (; result.m_Scale > keptPlaces && result.m_Units % 10 == 0; --result.m_Scale)
        result.m_Units /= 10;
    return result;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.m_Scale, b.m_Scale);
    return Decimal(a.UnitsAt(scale) + b.UnitsAt(scale), scale);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    return Decimal(a.m_Units * b.m_Units, a.m_Scale + b.m_Scale);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    // Most quotients end within a few places, and those are found without leaving 64 bits.
    constexpr int kFewPlaces = 6;
    const int naturalScale = a.m_Scale - b.m_Scale;
    int scale = a.m_Scale + kFewPlaces;
    // 1 / 4 divides evenly with six more places, 1000000 / 4. 1 / 3 does not, so it is worked out
    // to 28 places.
    if (a.UnitsAt(scale) % b.m_Units != 0) scale = Decimal::kMaxScale + b.m_Scale;
    // Zeros added for the division go again, but not those the operands imply: 6.00 / 2 is 3.00.
    return InRange(Decimal::Fit(a.UnitsAt(scale), scale - b.m_Scale, b.m_Units))
        .WithoutTrailingZeros(std::max(naturalScale, 0));
}

// 1.5 and 1.50 compare equal although they print differently, hence the weak ordering.
std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.m_Scale, b.m_Scale);
    return a.UnitsAt(scale) <=> b.UnitsAt(scale);
}

}  // namespace engine
