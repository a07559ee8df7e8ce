/*
 * Turns values into text by short patterns and fills the numbered placeholders of message texts.
 * FormatList scans a text once and hands each field to AppendField, whose argument comes back to
 * the converters here when it is a number. These write the number as plain decimal text, and
 * ApplyNumberPattern then rounds and lays out that string digit by digit, without going back to
 * binary arithmetic. Hexadecimal patterns branch off before that. A pattern that holds no known
 * form leaves the number as it was.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/text.h"

namespace engine {
namespace {

// Places between minPlaces and maxPlaces show only up to the last digit that is not zero. With
// minDigits 0 the zero before the point goes too: "#.##" turns 0.5 into ".5".
struct NumberLayout {
    size_t minDigits = 1;
    size_t minPlaces = 0;
    size_t maxPlaces = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

/// The number after the letter of a pattern such as "F2".
size_t Precision(std::string_view pattern, int otherwise) {
    // `pattern` must not be empty, or substr throws; both callers have made sure of that by now.
    return std::clamp(TryParseInt(pattern.substr(1)).value_or(otherwise), 0, 99);
}

std::optional<NumberLayout> ReadNumberPattern(std::string_view pattern) {
    if (pattern.empty()) return std::nullopt;
    // A pattern such as "00" passes this test too, matches no letter, and goes on to the
    // placeholders below.
    if (std::ranges::all_of(pattern.substr(1), IsDigit)) {
        const auto isKind = [&](const char* letter) {
            return EqualsIgnoreCase(pattern.substr(0, 1), letter);
        };
        const size_t places = Precision(pattern, 2);
        if (isKind("D"))
            return NumberLayout{.minDigits = std::max<size_t>(Precision(pattern, 1), 1)};
        if (isKind("F") || isKind("N")) return NumberLayout{1, places, places, isKind("N")};
    }

    const size_t first = pattern.find_first_of("0#.");
    if (first == pattern.npos) return std::nullopt;
    const size_t end = pattern.find_last_of("0#.") + 1;
    const size_t point = std::min(pattern.find('.'), end);
    const std::string_view whole = pattern.substr(first, point - first);
    const std::string_view places = point < end ? pattern.substr(point + 1, end - point - 1) : "";
    // For "#,##0.0#", `whole` is "#,##0" and `places` is "0#", which gives minDigits 5 - 4 = 1,
    // minPlaces 1 and maxPlaces 2. Without a '0' in `places`, rfind returns npos, and adding 1
    // wraps it to 0.
    return NumberLayout{.minDigits = whole.size() - std::min(whole.find('0'), whole.size()),
                        .minPlaces = places.rfind('0') + 1,
                        .maxPlaces = places.size(),
                        .grouped = Contains(whole, ","),
                        .prefix = pattern.substr(0, first),
                        .suffix = pattern.substr(end)};
}

void PadWithZeros(std::string& digits, size_t length) {
    if (digits.size() < length) digits.insert(0, length - digits.size(), '0');
}

/// The digits of `magnitude` * 10^`places`, rounded half up, without leading zeros.
std::string RoundedDigits(std::string_view magnitude, size_t places) {
    const size_t point = std::min(magnitude.find('.'), magnitude.size());
    // The extra zero in front gives a carry somewhere to go: "9.99" at one place becomes "0999",
    // loses its last digit, and rounds up from "099" to "100", which stands for 10.0. Without it
    // the loop over the nines would run off the string.
    std::string digits = "0";
    digits.append(magnitude.substr(0, point));
    digits.append(magnitude.substr(std::min(point + 1, magnitude.size()), places + 1));
    digits.resize(1 + point + places + 1, '0');
    const bool roundUp = digits.back() >= '5';
    digits.pop_back();
    if (roundUp) {
        auto digit = digits.rbegin();
        for (; *digit == '9'; ++digit) *digit = '0';
        ++*digit;
    }
    // A number that rounds to zero leaves an empty string, by which ApplyNumberPattern knows to
    // drop the minus sign.
    return digits.erase(0, digits.find_first_not_of('0'));
}

bool IsHexadecimal(std::string_view pattern) {
    return pattern.starts_with('x') || pattern.starts_with('X');
}

template <class T>
std::string ShortestText(T value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char text[400];  // The smallest double has 324 places.
    // to_chars writes the fewest digits that read back as the same T, so a float 0.1 gives "0.1";
    // widened to double first, it would show its binary error. Comparing with 0 turns negative
    // zero into plain zero.
    const char* end =
        std::to_chars(text, std::end(text), value == 0 ? 0 : value, std::chars_format::fixed).ptr;
    return ApplyNumberPattern({text, end}, pattern);
}

/// Appends the argument that `field` ("1" or "1:F2") names; false if it names none.
bool AppendField(std::string& result, std::string_view field,
                 std::span<const FormatArgument> arguments) {
    const size_t colon = field.find(':');
    // Text that is no number becomes -1 and fails like an index out of range, before `result` is
    // touched. Only the first colon splits, so "0:HH:mm" passes on "HH:mm".
    const int index = TryParseInt(field.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) return false;
    result += arguments[index].ToString(colon == field.npos ? "" : field.substr(colon + 1));
    return true;
}

}  // namespace

std::string ApplyNumberPattern(std::string_view number, std::string_view pattern) {
    const auto layout = ReadNumberPattern(pattern);
    if (!layout) return std::string(number);

    const bool negative = number.starts_with('-');
    std::string digits = RoundedDigits(number.substr(negative), layout->maxPlaces);
    std::string text = negative && !digits.empty() ? "-" : "";
    // From here on the last maxPlaces digits are the places, however small the number: 0.05 by
    // "F2" arrives as "5" and becomes "005", shown as "0.05". It also keeps the subtraction below
    // from wrapping.
    PadWithZeros(digits, layout->minDigits + layout->maxPlaces);

    text += layout->prefix;
    const size_t wholeDigits = digits.size() - layout->maxPlaces;
    for (size_t i = 0; i < wholeDigits; ++i) {
        if (layout->grouped && i > 0 && (wholeDigits - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    while (digits.size() > wholeDigits + layout->minPlaces && digits.back() == '0')
        digits.pop_back();
    if (digits.size() > wholeDigits) text.append(".").append(digits, wholeDigits);
    text += layout->suffix;
    return text;
}

std::string IntegerToText(int64_t value, size_t byteCount, std::string_view pattern) {
    if (!IsHexadecimal(pattern)) return ApplyNumberPattern(std::to_string(value), pattern);
    // Widening a negative value filled its upper bits with ones; the mask keeps only those of its
    // own type, so an int8_t of -1 gives "ff". `byteCount` must be 1 to 8, as a shift by 64 is
    // undefined.
    const uint64_t ownBits = ~uint64_t{0} >> (64 - 8 * byteCount);
    return UnsignedToText(static_cast<uint64_t>(value) & ownBits, pattern);
}

std::string UnsignedToText(uint64_t value, std::string_view pattern) {
    if (!IsHexadecimal(pattern)) return ApplyNumberPattern(std::to_string(value), pattern);
    char buffer[16];
    std::string digits(buffer, std::to_chars(buffer, std::end(buffer), value, 16).ptr);
    PadWithZeros(digits, Precision(pattern, 0));
    return pattern[0] == 'X' ? ToUpper(digits) : digits;
}

std::string RealToText(float value, std::string_view pattern) {
    return ShortestText(value, pattern);
}

std::string RealToText(double value, std::string_view pattern) {
    return ShortestText(value, pattern);
}

std::string FormatList(std::string_view text, std::span<const FormatArgument> arguments) {
    std::string result;
    while (!text.empty()) {
        const size_t close = text[0] == '{' ? text.find('}') : text.npos;
        // Doubled braces must be tested before fields, so that "{{0}}" gives "{0}". A field that
        // fails loses only its brace here, and the rest follows as ordinary text. Inserted values
        // are not scanned again.
        if (text.starts_with("{{") || text.starts_with("}}")) {
            result += text[0];
            text.remove_prefix(2);
        } else if (close != text.npos &&
                   AppendField(result, text.substr(1, close - 1), arguments)) {
            text.remove_prefix(close + 1);
        } else {
            result += text[0];
            text.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace engine
