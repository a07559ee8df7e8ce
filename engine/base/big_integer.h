#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed integer of any size. Copies, and values that fit 64 bits, allocate nothing.
class BigInteger {
public:
    BigInteger() = default;
    template <std::integral T>
    requires(std::signed_integral<T> || sizeof(T) < sizeof(int64_t)) BigInteger(T value)
        : m_Small(value) {}

    /// Reads base-10 digits with an optional sign and surrounding blanks.
    static std::optional<BigInteger> TryParse(std::string_view text);
    /// As TryParse, but throws std::invalid_argument.
    static BigInteger Parse(std::string_view text);
    static BigInteger PowerOfTen(int exponent);
    /// `base` multiplied by itself `exponent` times, in about log2(exponent) multiplications.
    static BigInteger Power(const BigInteger& base, unsigned exponent);

    /// Base-10 digits, after a minus sign when negative.
    std::string ToString() const;
    /// Empty when the value does not fit.
    std::optional<int64_t> ToInt64() const;
    double ToDouble() const;

    /// -1, 0 or 1.
    int Sign() const;
    BigInteger Abs() const { return Sign() < 0 ? -*this : *this; }

    BigInteger operator-() const { return 0 - *this; }
    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    /// Rounds towards zero. Throws std::domain_error when `b` is zero, as does the remainder.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);

    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }

    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return (a <=> b) == 0; }

private:
    struct Wide;

    int64_t m_Small = 0;
    std::shared_ptr<const Wide> m_Wide;  ///< Set only for values beyond 64 bits.
};

}  // namespace engine
