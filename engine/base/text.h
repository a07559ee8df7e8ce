#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Letter case and blanks mean those of ASCII, and numbers use a point, whatever
// the locale.

namespace engine {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Each allows a sign and surrounding blanks, and is empty for anything else or on overflow.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
/// These also allow a fraction and an exponent, but no infinities.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> TryParseBool(std::string_view text);

std::string_view Trim(std::string_view text);

/// Keeps empty parts, so the empty text has one. The parts point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

template <class Texts>
std::string Join(const Texts& parts, std::string_view separator) {
    std::string joined;
    std::string_view before;
    for (const auto& part : parts) {
        joined.append(before).append(part);
        before = separator;
    }
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToUpper(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

/// Below, at or above zero as `a` sorts before, with or after `b`.
int CompareIgnoreCase(std::string_view a, std::string_view b);

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareIgnoreCase(a, b) == 0;
}

/// With these a map keyed by std::string is searched by string_view without allocating:
/// `unordered_map<string, T, TextHash, equal_to<>>`,
/// `unordered_map<string, T, IgnoreCaseHash, IgnoreCaseEqual>`, `map<string, T, IgnoreCaseLess>`.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};
struct IgnoreCaseHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const;
};
struct IgnoreCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return EqualsIgnoreCase(a, b); }
};
struct IgnoreCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        return CompareIgnoreCase(a, b) < 0;
    }
};

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes the character at `position`, which must be inside the text, and moves past it. A
/// malformed byte reads as kReplacementCharacter.
char32_t DecodeUtf8(std::string_view text, size_t& position);
void AppendUtf8(std::string& text, char32_t character);

}  // namespace engine
