#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Message texts hold numbered placeholders, each with an optional pattern: "{0}", "{1:F2}",
// "{2:yyyy-MM-dd}". "{{" and "}}" are braces. A placeholder without an argument stays as written,
// so a bad translation shows rather than stops the game.
//
// Number patterns (halves round away from zero):
//   F2, N2        two places; N also groups thousands     D3      at least three digits
//   x8, X2        hexadecimal, at least so many digits    0.0#    0 is a digit, # one if needed

namespace engine {

/// Lays out a plain decimal text such as "-12.345" by a number pattern other than hexadecimal.
std::string ApplyNumberPattern(std::string_view number, std::string_view pattern);

std::string IntegerToText(int64_t value, size_t byteCount, std::string_view pattern);
std::string UnsignedToText(uint64_t value, std::string_view pattern);
std::string RealToText(float value, std::string_view pattern);
std::string RealToText(double value, std::string_view pattern);

/// The text of a number, a bool ("True"), a string, or anything with a `ToString` member or a free
/// `ToString(value)` beside it. An enumeration without one shows its number.
template <class T>
std::string ToText(const T& value, std::string_view pattern = {}) {
    if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::same_as<T, char>)
        return std::string(1, value);
    else if constexpr (std::signed_integral<T>)
        return IntegerToText(value, sizeof(T), pattern);
    else if constexpr (std::unsigned_integral<T>)
        return UnsignedToText(value, pattern);
    else if constexpr (std::floating_point<T>)
        return RealToText(value, pattern);
    else if constexpr (std::convertible_to<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (requires { value.ToString(pattern); })
        return value.ToString(pattern);
    else if constexpr (requires { value.ToString(); })
        return std::string(value.ToString());
    else if constexpr (requires { ToString(value); })
        return std::string(ToString(value));
    else
        return ToText(+static_cast<std::underlying_type_t<T>>(value), pattern);
}

/// One argument of Format. It points at its value, which must outlive it.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value)
        : m_Value(&value), m_ToText([](const void* erased, std::string_view pattern) {
              return ToText(*static_cast<const T*>(erased), pattern);
          }) {}

    std::string ToString(std::string_view pattern) const { return m_ToText(m_Value, pattern); }

private:
    const void* m_Value;
    std::string (*m_ToText)(const void*, std::string_view);
};

/// Format for a list of arguments that is only known at run time.
std::string FormatList(std::string_view text, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view text, const Args&... arguments) {
    return FormatList(text, std::array<FormatArgument, sizeof...(Args)>{arguments...});
}

}  // namespace engine
