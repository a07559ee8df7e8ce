/*
 * Converts colours from and to hexadecimal text, and packs them into 32 bits.
 */
#include "engine/base/color.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

uint32_t ToByte(float channel) {
    // The added half rounds to the nearest: 0.5 gives 128.
    return static_cast<uint32_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), bits, 16);
    // All the text must be digits, so "#12g" is refused.
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    switch (text.size()) {
        // One digit spans 0 to 15, so "#f80" equals "#ff8800".
        case 3: return Color{(bits >> 8) / 15.0f, (bits >> 4 & 15) / 15.0f, (bits & 15) / 15.0f};
        // The first three digits are known to be valid, so the inner Parse always has a value.
        case 4: return Parse(std::string("#").append(text, 0, 3))->WithAlpha((bits & 15) / 15.0f);
        case 6: return Hex(bits);
        case 8: return Hex(bits >> 8, (bits & 255) / 255.0f);
        default: return std::nullopt;
    }
}

std::string Color::ToString() const {
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

uint32_t Color::Packed() const {
    // Red is the lowest byte: opaque red is 0xff0000ff.
    return ToByte(r) | ToByte(g) << 8 | ToByte(b) << 16 | ToByte(a) << 24;
}

}  // namespace engine
