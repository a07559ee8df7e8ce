#pragma once

#include <array>

#include "engine/base/big_integer.h"

namespace engine {

/// A decimal floating-point number: a 96-bit integer, a sign, and 0 to 28 decimal places.
/// Results with too many digits round half to even; those beyond Max throw std::overflow_error.
class Decimal {
public:
    static constexpr int kMaxScale = 28;

    /// The stored form: the integer, lowest word first, then the scale in bits 16 to 23 and the
    /// sign in bit 31.
    using Bits = std::array<uint32_t, 4>;

    Decimal() = default;
    template <std::integral T>
    requires std::convertible_to<T, BigInteger> Decimal(T value) : m_Units(value) {}
    /// `units` / 10^`scale`.
    explicit Decimal(BigInteger units, int scale = 0);
    /// Keeps the digits that the type can vouch for: 7 of a float, 15 of a double.
    explicit Decimal(float value);
    explicit Decimal(double value);

    /// 2^96 - 1.
    static Decimal Max();

    /// Allows surrounding blanks, a leading or trailing sign, commas between the whole digits, a
    /// point and an exponent. Empty for anything else, and for a number out of range.
    static std::optional<Decimal> TryParse(std::string_view text);
    /// As TryParse, but throws std::invalid_argument.
    static Decimal Parse(std::string_view text);

    static std::optional<Decimal> FromBits(const Bits& bits);
    Bits ToBits() const;

    /// Every stored place ("1.50"), or as a number pattern of format.h says.
    std::string ToString(std::string_view pattern = {}) const;
    double ToDouble() const;
    /// Drops the fraction.
    BigInteger ToBigInteger() const;
    /// Drops the fraction, and saturates.
    int ToInt() const;

    Decimal Truncate() const { return Decimal(ToBigInteger()); }
    Decimal Floor() const;
    Decimal Ceiling() const { return -(-*this).Floor(); }
    /// Halves go to the even neighbour.
    Decimal Round(int places = 0) const;

    Decimal operator-() const { return Decimal(-m_Units, m_Scale); }
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    /// Throws std::domain_error when `b` is zero.
    friend Decimal operator/(const Decimal& a, const Decimal& b);

    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    /// `units` / (`divisor` * 10^`scale`) with as many of its places as fit; empty on overflow.
    static std::optional<Decimal> Fit(BigInteger units, int scale, BigInteger divisor = 1);
    static Decimal FromReal(double value, int digits);

    BigInteger UnitsAt(int scale) const;
    Decimal WithoutTrailingZeros(int keptPlaces) const;

    BigInteger m_Units;
    int m_Scale = 0;
};

}  // namespace engine
