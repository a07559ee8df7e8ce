#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Bastrel {

/// A line ends with CR, LF or CR LF. The lines returned point into the text.
namespace TextUtility {

/// The line at `position`, which moves past its break. Empty at the end of the text.
std::optional<std::string_view> ReadLine(std::string_view text, size_t& position);

/// A break at the very end adds no empty line.
std::vector<std::string_view> SplitToLines(std::string_view text);

}  // namespace TextUtility

namespace WebUtility {

/// Percent-encodes every byte but letters, digits and "-._~".
std::string EscapeString(std::string_view uri);
/// A percent sign without two hexadecimal digits after it stays as it is.
std::string UnEscapeString(std::string_view uri);

}  // namespace WebUtility
}  // namespace Bastrel
