#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/bytes.h"
#include "engine/base/math.h"

namespace engine {

/// A glyph in its place in a line. Lengths are in ems.
struct ShapedGlyph {
    uint32_t index = 0;   ///< In its font.
    uint32_t source = 0;  ///< Byte offset of its first character in the shaped text.
    float advance = 0;
    Vec2 offset{};
};

/// A glyph as a distance field, rows from the top down. A blank has no texels.
struct GlyphPicture {
    int width = 0;
    int height = 0;
    Bytes texels;
    Rect bounds;  ///< In ems, from the pen's place on the baseline.
};

/// One scalable typeface.
class Font final : public Asset {
public:
    /// How far to either side of the outline a glyph's distance field reaches, in ems.
    static constexpr float kReach = 0.125f;

    Font();
    ~Font() override;

    /// The stored form of a TrueType or OpenType file. `weight` thickens every stroke by that many
    /// ems on each side.
    static Bytes Encode(ByteView file, float weight);
    void Decode(ByteReader& reader, ReadContext& links) override;
    size_t MemorySize() const override;

    bool Has(char32_t character) const;

    /// The glyphs of a line of UTF-8 text, kerned and joined. Valid until the next call.
    std::span<const ShapedGlyph> Shape(std::string_view text);

    GlyphPicture Draw(uint32_t glyph, int texelsPerEm);

private:
    struct Face;
    std::unique_ptr<Face> m_Face;
};

}  // namespace engine
