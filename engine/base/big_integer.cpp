/*
 * Calculates in an int64_t while the values fit and turns to GMP when they do not. The operators
 * try the processor first; if an operand is wide or the result overflows, Wide::Apply shows both
 * operands to GMP and Wide::Make stores the answer. Make brings every result that fits back to the
 * small form, so a set m_Wide means a value beyond 64 bits. A wide value is not changed once
 * stored, so copies can share it.
 */
#include "engine/base/big_integer.h"

#include <gmp.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/base/text.h"

namespace engine {

struct BigInteger::Wide {
    /// Shows either kind of value to GMP without copying it.
    class View {
    public:
        // Borrows from `number`, which must outlive the view.
        explicit View(const BigInteger& number) {
            if (number.m_Wide) {
                m_Value = number.m_Wide->value;
                return;
            }
            const auto bits = static_cast<mp_limb_t>(number.m_Small);
            // GMP keeps the magnitude and the sign apart. For -5 the limb is 5 and the size -1.
            // Negating as unsigned also works for the lowest int64_t, whose magnitude of 2^63 has
            // no signed form.
            m_Limb = number.m_Small < 0 ? 0 - bits : bits;
            m_Value = mpz_roinit_n(m_Storage, &m_Limb, number.m_Small < 0 ? -1 : 1);
        }
        // m_Value may point into this very object, so a copy would point into the old one.
        View(const View&) = delete;

        operator mpz_srcptr() const { return m_Value; }

    private:
        // A small value must fit one limb, and the long that mpz_get_si returns must hold any
        // int64_t.
        static_assert(sizeof(mp_limb_t) == sizeof(int64_t) && sizeof(long) == sizeof(int64_t));

        mp_limb_t m_Limb = 0;
        mpz_t m_Storage;
        mpz_srcptr m_Value;
    };

    Wide() { mpz_init(value); }
    Wide(const Wide&) = delete;
    ~Wide() { mpz_clear(value); }

    /// The number that `compute` writes, in its narrowest form.
    static BigInteger Make(auto compute) {
        auto wide = std::make_shared<Wide>();
        compute(wide->value);
        // Wide results can shrink: 2^64 - 2^64 comes back as a small 0. ToInt64 relies on this.
        if (mpz_fits_slong_p(wide->value)) return mpz_get_si(wide->value);
        BigInteger result;
        result.m_Wide = std::move(wide);
        return result;
    }

    static BigInteger Apply(void (*operation)(mpz_ptr, mpz_srcptr, mpz_srcptr), const BigInteger& a,
                            const BigInteger& b) {
        // The views are temporaries that last until the operation returns. The result is always a
        // fresh number, so it never overlaps an operand.
        return Make([&](mpz_ptr result) { operation(result, View(a), View(b)); });
    }

    static bool AreSmall(const BigInteger& a, const BigInteger& b) {
        return !a.m_Wide && !b.m_Wide;
    }

    /// Whether the processor can divide `a` by `b`: the lowest value over -1 overflows.
    static bool DivideAsSmall(const BigInteger& a, const BigInteger& b) {
        // Checked before either path, since GMP would end the program on a zero divisor.
        if (b.Sign() == 0) throw std::domain_error("Division of " + a.ToString() + " by zero.");
        // Every division by -1 goes to GMP, and most results return small: 7 / -1 gives a small
        // -7.
        return AreSmall(a, b) && b.m_Small != -1;
    }

    mpz_t value;
};

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    if (const auto small = TryParseInt64(text)) return *small;
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // The sign is already off, so "+-5" is refused here. mpz_set_str takes no plus sign but skips
    // blanks inside a number, hence the strict check first.
    if (text.empty() || !std::ranges::all_of(text, IsDigit)) return std::nullopt;
    return Wide::Make([&](mpz_ptr result) {
        mpz_set_str(result, std::string(text).c_str(), 10);
        if (negative) mpz_neg(result, result);
    });
}

BigInteger BigInteger::Parse(std::string_view text) {
    if (auto number = TryParse(text)) return *std::move(number);
    throw std::invalid_argument("'" + std::string(text) + "' is not a whole number.");
}

BigInteger BigInteger::PowerOfTen(int exponent) {
    BigInteger power = 1;
    // 10^18 is the largest power of ten in an int64_t. For 40 this multiplies twice and leaves
    // 10^4 for `rest`. A negative exponent gives 1.
    for (; exponent >= 18; exponent -= 18) power *= 1'000'000'000'000'000'000;
    int64_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 10;
    return power * rest;
}

BigInteger BigInteger::Power(const BigInteger& base, unsigned exponent) {
    return Wide::Make([&](mpz_ptr result) { mpz_pow_ui(result, Wide::View(base), exponent); });
}

std::string BigInteger::ToString() const {
    if (!m_Wide) return std::to_string(m_Small);
    // Two more for the sign and the closing zero. mpz_sizeinbase may count one digit too many, so
    // the text is then cut to its real length.
    std::string text(mpz_sizeinbase(m_Wide->value, 10) + 2, '\0');
    text.resize(std::strlen(mpz_get_str(text.data(), 10, m_Wide->value)));
    return text;
}

std::optional<int64_t> BigInteger::ToInt64() const {
    return m_Wide ? std::nullopt : std::optional(m_Small);
}

double BigInteger::ToDouble() const {
    // mpz_get_d cuts towards zero, while the cast of a small value rounds to the nearest double.
    return m_Wide ? mpz_get_d(m_Wide->value) : static_cast<double>(m_Small);
}

int BigInteger::Sign() const {
    return m_Wide ? mpz_sgn(m_Wide->value) : (m_Small > 0) - (m_Small < 0);
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    int64_t sum = 0;
    // The highest int64_t plus 1 overflows here and is added again by GMP.
    if (BigInteger::Wide::AreSmall(a, b) && !__builtin_add_overflow(a.m_Small, b.m_Small, &sum))
        return sum;
    return BigInteger::Wide::Apply(mpz_add, a, b);
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    int64_t rest = 0;
    if (BigInteger::Wide::AreSmall(a, b) && !__builtin_sub_overflow(a.m_Small, b.m_Small, &rest))
        return rest;
    return BigInteger::Wide::Apply(mpz_sub, a, b);
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    int64_t product = 0;
    if (BigInteger::Wide::AreSmall(a, b) && !__builtin_mul_overflow(a.m_Small, b.m_Small, &product))
        return product;
    return BigInteger::Wide::Apply(mpz_mul, a, b);
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    if (BigInteger::Wide::DivideAsSmall(a, b)) return a.m_Small / b.m_Small;
    // The "t" functions truncate as the processor does, so -7 / 2 is -3 and -7 % 2 is -1 on both
    // paths.
    return BigInteger::Wide::Apply(mpz_tdiv_q, a, b);
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    if (BigInteger::Wide::DivideAsSmall(a, b)) return a.m_Small % b.m_Small;
    return BigInteger::Wide::Apply(mpz_tdiv_r, a, b);
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    if (BigInteger::Wide::AreSmall(a, b)) return a.m_Small <=> b.m_Small;
    // mpz_cmp promises only a sign, which the comparison with 0 turns into an ordering.
    return mpz_cmp(BigInteger::Wide::View(a), BigInteger::Wide::View(b)) <=> 0;
}

}  // namespace engine
