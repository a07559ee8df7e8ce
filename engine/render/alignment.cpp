/*
 * Turns nine names into points of a box and reads an Alignment from either such a name or a pair
 * of numbers; it is written as a pair, so names do not survive a round trip.
 */
#include "engine/render/alignment.h"

#include "engine/base/text.h"

namespace engine {

std::optional<Alignment> Alignment::Named(std::string_view name) {
    constexpr std::string_view kNames[3][3] = {{"bottomLeft", "bottom", "bottomRight"},
                                               {"left", "center", "right"},
                                               {"topLeft", "top", "topRight"}};
    // Rows run from the bottom up, so half the indices are the point: topRight is row 2, column 2
    // and gives (1, 1).
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (EqualsIgnoreCase(name, kNames[row][column])) return Vec2(column, row) * 0.5f;
    return std::nullopt;
}

void Codec<Alignment>::Read(Alignment& into, const Value& value, ReadContext& context) {
    const auto* name = value.If<std::string>();
    if (!name) return ReadValue<Vec2>(into, value, context);
    const auto named = Alignment::Named(*name);
    if (!named) return detail::Mismatch(value, context, "[x, y] or a name such as topLeft");
    into = *named;
}

Value Codec<Alignment>::Write(const Alignment& from) { return WriteValue<Vec2>(from); }

}  // namespace engine
