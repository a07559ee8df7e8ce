#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace engine {

/// A stretch of text in one style.
struct TextSpan {
    std::string_view text;
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    bool icon = false;  ///< The text is the name of a picture of the icon font.
};

/// Splits a text at its tags: `<b>..</b>`, `<i>..</i>`, `<color=#ffc933>..</color>` (or red,
/// yellow, green, blue, black, white) and `<icon=play_arrow>`. Anything else in angle brackets is
/// text. The spans point into `text`.
void ParseMarkup(std::string_view text, std::vector<TextSpan>& spans);

}  // namespace engine
