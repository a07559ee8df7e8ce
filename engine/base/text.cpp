/*
 * Parses numbers and flags, trims, splits, replaces and compares text, and converts between UTF-8
 * and code points. Trim and Split return views into the caller's text, which must outlive them.
 * Letter case is folded byte by byte for ASCII only, so the bytes of longer characters pass
 * through unchanged.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t kLastCharacter = 0x10FFFF;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsCharacter(char32_t c) { return c <= kLastCharacter && (c < 0xD800 || c > 0xDFFF); }
int Utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped first. "+-5" keeps its plus and
    // fails, where it would otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A stop before the end refuses trailing text, as in "12px". The check for finite values
    // refuses "inf" and "nan", which from_chars accepts for floating types.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) { return TryParseNumber<int>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) {
    return TryParseNumber<int64_t>(text);
}
std::optional<float> TryParseFloat(std::string_view text) { return TryParseNumber<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParseNumber<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    // For blank text the first search finds nothing, and min turns npos into the full size. The
    // second search then also gives npos, which wraps to 0 when 1 is added, so the result is
    // empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 without end, so it skips the loop. Inserted text is not
    // searched again: "aaa" with "aa" replaced by "a" gives "aa".
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    // Bytes compare as unsigned, so those of non-ASCII characters sort after ASCII. Folding to
    // upper case puts '_' after the letters.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (const int order = static_cast<uint8_t>(Upper(a[i])) - static_cast<uint8_t>(Upper(b[i])))
            return order;
    return (a.size() > b.size()) - (a.size() < b.size());
}

size_t IgnoreCaseHash::operator()(std::string_view text) const {
    uint64_t hash = 0xCBF29CE484222325;  // FNV-1a
    // Folding to lower case here and to upper case in CompareIgnoreCase joins the same pairs of
    // letters, so texts that compare equal also hash equal.
    for (const char c : text) hash = (hash ^ static_cast<uint8_t>(Lower(c))) * 0x100000001B3;
    return hash;
}

char32_t DecodeUtf8(std::string_view text, size_t& position) {
    // The lead byte is passed at once and the rest only on success, so after a malformed sequence
    // decoding resumes at the very next byte.
    const auto lead = static_cast<uint8_t>(text[position++]);
    // The leading one bits give the length: none for ASCII, one for a stray continuation byte, two
    // to four for a longer character. 0xE2 has three.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || position + length - 1 > text.size())
        return kReplacementCharacter;

    // Keeps the payload bits of the lead byte. E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (const char next : text.substr(position, length - 1)) {
        if ((next & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (next & 0x3F);
    }
    // Refuses surrogates, values past the last character and overlong forms: C0 80 decodes to 0,
    // which needs one byte and not two.
    if (!IsCharacter(character) || Utf8Length(character) != length) return kReplacementCharacter;
    position += length - 1;
    return character;
}

void AppendUtf8(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = kReplacementCharacter;
    const int length = Utf8Length(character);
    // The cast below keeps the low byte: for length 3, 0xFF00 >> 3 is 0x1FE0, which leaves the
    // mark 0xE0.
    const char32_t leadMark = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(leadMark | character >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
}

}  // namespace engine
