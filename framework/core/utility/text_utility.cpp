/*
 * Cuts a text into lines without copying it, and encodes and decodes percent escapes. SplitToLines
 * repeats ReadLine until it returns nothing; the position the caller holds is the only state
 * between the calls.
 */
#include "framework/core/utility/text_utility.h"

#include <algorithm>
#include <charconv>

#include "engine/net/web_request.h"

namespace Bastrel {

std::optional<std::string_view> TextUtility::ReadLine(std::string_view text, size_t& position) {
    if (position >= text.size()) return std::nullopt;
    const size_t end = std::min(text.find_first_of("\r\n", position), text.size());
    const std::string_view line = text.substr(position, end - position);
    // CR LF counts as one break: in "a\r\nb" the first line ends at 1 and the position becomes 3.
    // The outer min covers a last line without a break, where end + 1 would pass the size.
    position = std::min(end + (text.substr(end).starts_with("\r\n") ? 2 : 1), text.size());
    return line;
}

std::vector<std::string_view> TextUtility::SplitToLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t position = 0;
    while (const auto line = ReadLine(text, position)) lines.push_back(*line);
    return lines;
}

std::string WebUtility::EscapeString(std::string_view uri) { return engine::UrlEncode(uri); }

std::string WebUtility::UnEscapeString(std::string_view uri) {
    constexpr size_t kEscapeLength = 3;
    std::string text;
    while (!uri.empty()) {
        uint8_t byte = 0;
        // Both digits must be consumed, so "%4G" stays as text while "%41" gives "A".
        const bool isEscape = uri[0] == '%' && uri.size() >= kEscapeLength &&
                              std::from_chars(&uri[1], &uri[1] + 2, byte, 16).ptr == &uri[1] + 2;
        text += isEscape ? static_cast<char>(byte) : uri[0];
        uri.remove_prefix(isEscape ? kEscapeLength : 1);
    }
    return text;
}

}  // namespace Bastrel
