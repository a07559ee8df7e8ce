/*
 * Packs glyph pictures into shared texture pages and remembers where each one went. FindGlyph
 * looks in a cache first; on a miss it has the role's font draw the glyph, and the atlas finds
 * room and copies the picture in. Fonts, pages and cached glyphs share one static Typeface and are
 * not dropped here, so references from FindGlyph stay valid as the cache grows.
 */
#include "engine/render/text/typeface.h"

#include <array>
#include <optional>
#include <unordered_map>

#include "engine/assets/resources.h"
#include "engine/base/statics.h"
#include "engine/render/text/font.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;

/// A distance field rounds corners by about a texel, so headlines get a finer one.
constexpr int kTexelsPerEm = 48;
constexpr int kHeadlineTexelsPerEm = 104;
constexpr float kHeadlineSize = 64;

class GlyphAtlas {
public:
    AtlasGlyph Add(const GlyphPicture& picture) {
        if (picture.texels.empty()) return {};
        const Shelf& shelf = ShelfFor(picture.width, picture.height);
        const PixelRect place{shelf.used - picture.width, shelf.top, picture.width, picture.height};
        shelf.page->Write(place, picture.texels);

        const Vec2 page(kPageWidth, kPageHeight);
        // Places count rows from the top but uv from the bottom: a glyph 30 texels high at the top
        // of a page starts at 1024 - 0 - 30 = 994.
        const Vec2 corner(place.x, kPageHeight - place.y - place.height);
        return {shelf.page,
                picture.bounds,
                {corner / page, (corner + Vec2(place.width, place.height)) / page}};
    }

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        DistanceTexture* page = nullptr;
        int top = 0;
        int height = 0;
        int used = 0;
    };

    /// Takes `width` texels at the end of a shelf.
    const Shelf& ShelfFor(int width, int height) {
        constexpr int kHeightStep = 8;
        // Rounds up, say 30 to 32, so that glyphs of nearly equal height share a shelf.
        height = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
        for (Shelf& shelf : m_Shelves) {
            if (shelf.height != height || shelf.used + width > kPageWidth) continue;
            shelf.used += width;
            return shelf;
        }
        // With no shelf yet this is the end of a page, which forces the first page to be made.
        int top = m_Shelves.empty() ? kPageHeight : m_Shelves.back().top + m_Shelves.back().height;
        if (top + height > kPageHeight) {
            m_Pages.push_back(std::make_unique<DistanceTexture>(kPageWidth, kPageHeight));
            top = 0;
        }
        return m_Shelves.emplace_back(Shelf{m_Pages.back().get(), top, height, width});
    }

    // Held by pointer because shelves and glyphs keep a page's address while this vector grows.
    std::vector<std::unique_ptr<DistanceTexture>> m_Pages;
    std::vector<Shelf> m_Shelves;
};

struct Typeface {
    // An empty optional means not tried yet; a null pointer inside means that loading failed, and
    // it is not tried again.
    std::array<std::optional<std::shared_ptr<Font>>, static_cast<size_t>(FontRole::Count)> fonts;
    GlyphAtlas atlas;
    std::unordered_map<uint32_t, AtlasGlyph> glyphs;
};

Typeface& typeface = EngineStatic<Typeface>();

}  // namespace

Font* FontFor(FontRole role) {
    constexpr std::string_view kPaths[] = {"fonts/text", "fonts/fallback", "fonts/icons"};
    auto& font = typeface.fonts[static_cast<size_t>(role)];
    if (!font) font = Resources::Load<Font>(kPaths[static_cast<size_t>(role)]);
    return font->get();
}

const AtlasGlyph& FindGlyph(FontRole role, uint32_t index, float size) {
    const bool headline = size > kHeadlineSize;
    // The role fits in two bits: glyph 5 of Fallback at size 80 gives 40 | 2 | 1 = 43.
    const uint32_t key = index << 3 | static_cast<uint32_t>(role) << 1 | headline;
    const auto [entry, isNew] = typeface.glyphs.try_emplace(key);
    if (isNew)
        entry->second = typeface.atlas.Add(
            FontFor(role)->Draw(index, headline ? kHeadlineTexelsPerEm : kTexelsPerEm));
    return entry->second;
}

}  // namespace engine
