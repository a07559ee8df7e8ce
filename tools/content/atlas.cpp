#include "tools/content/atlas.h"

#include <fmt/core.h>
#include <glm/gtc/type_precision.hpp>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

namespace content {
namespace {

using engine::ImageData;
using engine::Pixel;
using engine::PixelRect;
using engine::Rect;
using engine::Vec2;

/// Source pixels to a texel of each stored level.
constexpr int kShrinks[] = {2, 3, 4};

/// Pictures are placed on a grid of cells that are whole texels in every level.
constexpr int kCell = 12;

/// Source pixels around a picture, for filtering to read instead of its neighbour.
constexpr int kMargin = kCell / 2;

constexpr int kMaxCells = 4096 * kShrinks[0] / kCell;

/// Smaller patches save nothing.
constexpr int kMinPatchTexels = 4;

/// A picture on its way into the atlas.
struct Entry {
    ImageData image;  ///< Premultiplied.
    PixelRect kept;   ///< What trimming left of it.
    PixelRect cells;  ///< Its place in the atlas, with the margin.

    /// The top left corner of `kept` in the atlas, in source pixels.
    Vec2 Origin() const { return Vec2(cells.x, cells.y) * float{kCell} + float{kMargin}; }
};

/// The part of the picture that shows, with a clear rim so that its edges stay soft.
PixelRect Trim(const ImageData& image) {
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y).a == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    if (left >= right) return {0, 0, 1, 1};
    const auto outward = [](int edge) { return std::max(0, edge / kMargin - 1) * kMargin; };
    left = outward(left), top = outward(top);
    return {left, top, std::min(image.width, right + kMargin) - left,
            std::min(image.height, bottom + kMargin) - top};
}

/// Drops each entry onto the lowest place of the skyline. Returns the height that was needed.
int Place(const std::vector<Entry*>& entries, int width) {
    std::vector<int> skyline(width);
    for (Entry* entry : entries) {
        PixelRect& cells = entry->cells;
        cells.y = std::numeric_limits<int>::max();
        for (int x = 0; x + cells.width <= width; ++x) {
            const auto first = skyline.begin() + x;
            const int y = *std::max_element(first, first + cells.width);
            if (y < cells.y) cells.x = x, cells.y = y;
        }
        std::fill_n(skyline.begin() + cells.x, cells.width, cells.y + cells.height);
    }
    return *std::ranges::max_element(skyline);
}

/// Places the entries in a roughly square atlas, and returns its size in cells.
glm::ivec2 Arrange(std::vector<Entry>& entries) {
    std::vector<Entry*> tallestFirst;
    int area = 0, width = 1;
    for (Entry& entry : entries) {
        tallestFirst.push_back(&entry);
        area += entry.cells.width * entry.cells.height;
        width = std::max(width, entry.cells.width);
    }
    std::ranges::stable_sort(tallestFirst, std::greater{},
                             [](const Entry* entry) { return entry->cells.height; });
    width = std::max(width, static_cast<int>(std::ceil(std::sqrt(area * 1.1))));
    const int height = std::max(1, Place(tallestFirst, width));
    if (std::max(width, height) > kMaxCells) {
        throw std::runtime_error(fmt::format("The atlas would be {} by {} pixels; split it.",
                                             width * kCell / kShrinks[0],
                                             height * kCell / kShrinks[0]));
    }
    return {width, height};
}

/// Averages the entry into a level, repeating its outermost pixels through the margin.
void Paste(const Entry& entry, int shrink, ImageData& level) {
    const int texels = kCell / shrink;
    const auto source = [](int offset, int first, int count) {
        return first + std::clamp(offset - kMargin, 0, count - 1);
    };
    for (int y = 0; y < entry.cells.height * texels; ++y) {
        for (int x = 0; x < entry.cells.width * texels; ++x) {
            glm::ivec4 sum(shrink * shrink / 2);
            for (int i = 0; i < shrink * shrink; ++i) {
                const Pixel p = entry.image.At(
                    source(x * shrink + i % shrink, entry.kept.x, entry.kept.width),
                    source(y * shrink + i / shrink, entry.kept.y, entry.kept.height));
                sum += glm::ivec4(p.r, p.g, p.b, p.a);
            }
            const glm::u8vec4 mean(sum / (shrink * shrink));
            level.At(entry.cells.x * texels + x, entry.cells.y * texels + y) = {mean.r, mean.g,
                                                                                mean.b, mean.a};
        }
    }
}

/// Grows a rectangle from the middle of `area` for as long as every pixel in it `fits`.
template <class Fits>
std::optional<PixelRect> Grow(const ImageData& image, PixelRect area, Fits fits) {
    const auto allFit = [&](PixelRect strip) {
        if (strip.x < area.x || strip.x + strip.width > area.x + area.width) return false;
        if (strip.y < area.y || strip.y + strip.height > area.y + area.height) return false;
        for (int y = strip.y; y < strip.y + strip.height; ++y) {
            const Pixel* row = &image.At(strip.x, y);
            if (!std::all_of(row, row + strip.width, fits)) return false;
        }
        return true;
    };
    PixelRect r{area.x + area.width / 2, area.y + area.height / 2, 1, 1};
    if (!allFit(r)) return {};
    for (PixelRect before; before != r;) {
        before = r;
        if (allFit({r.x - 1, r.y, 1, r.height})) --r.x, ++r.width;
        if (allFit({r.x, r.y - 1, r.width, 1})) --r.y, ++r.height;
        if (allFit({r.x + r.width, r.y, 1, r.height})) ++r.width;
        if (allFit({r.x, r.y + r.height, r.width, 1})) ++r.height;
    }
    if (std::min(r.width, r.height) < kMinPatchTexels) return {};
    return r;
}

/// From a rectangle measured from the top left corner of a picture of `size`.
Rect ToUv(Vec2 topLeft, Vec2 bottomRight, Vec2 size) {
    return {{topLeft.x / size.x, 1 - bottomRight.y / size.y},
            {bottomRight.x / size.x, 1 - topLeft.y / size.y}};
}

/// Notes the plain and the opaque middle of an entry, as the coarsest level has them.
void FindPatches(const Entry& entry, const ImageData& level, int shrink,
                 std::vector<engine::TexturePatch>& patches) {
    const int texels = kCell / shrink;
    const PixelRect area{entry.cells.x * texels, entry.cells.y * texels, entry.cells.width * texels,
                         entry.cells.height * texels};
    const Pixel middle = level.At(area.x + area.width / 2, area.y + area.height / 2);
    const auto add = [&](PixelRect r, bool uniform) {
        // Filtering mixes in the neighbours of the outermost half texel.
        const Vec2 corner(r.x, r.y);
        const Rect uv = ToUv(corner + 0.5f, corner + Vec2(r.width, r.height) - 0.5f,
                             Vec2(level.width, level.height));
        patches.push_back({uv, middle, uniform});
    };
    const auto plain = Grow(level, area, [&](Pixel p) { return p == middle; });
    const auto opaque = Grow(level, area, [](Pixel p) { return p.a == 255; });
    if (plain) add(*plain, true);
    if (opaque && opaque != plain) add(*opaque, false);
}

engine::SpriteShape ShapeOf(const AtlasPicture& picture, const Entry& entry, Vec2 atlasSize) {
    const float pixelsPerUnit = kSourcePixelsPerUnit * picture.density;
    const Vec2 keptSize(entry.kept.width, entry.kept.height);
    const Vec2 bottomLeft(entry.kept.x, entry.image.height - entry.kept.y - entry.kept.height);
    return {.size = Vec2(entry.image.width, entry.image.height) / pixelsPerUnit,
            .trimmed = {bottomLeft / pixelsPerUnit, (bottomLeft + keptSize) / pixelsPerUnit},
            .uv = ToUv(entry.Origin(), entry.Origin() + keptSize, atlasSize),
            .border = picture.border};
}

}  // namespace

Atlas PackAtlas(const std::vector<AtlasPicture>& pictures) {
    std::vector<Entry> entries;
    for (const AtlasPicture& picture : pictures) {
        Entry& entry = entries.emplace_back(Entry{picture.image});
        entry.image.Premultiply();
        const bool sliced = picture.border != engine::Vec4{};
        entry.kept =
            sliced ? PixelRect{0, 0, entry.image.width, entry.image.height} : Trim(entry.image);
        const auto cellsFor = [](int pixels) { return (pixels + 2 * kMargin + kCell - 1) / kCell; };
        entry.cells = {0, 0, cellsFor(entry.kept.width), cellsFor(entry.kept.height)};
    }
    const glm::ivec2 size = Arrange(entries) * kCell;

    Atlas atlas;
    for (const int shrink : kShrinks) {
        ImageData level(size.x / shrink, size.y / shrink);
        for (const Entry& entry : entries) {
            Paste(entry, shrink, level);
            if (shrink == *std::rbegin(kShrinks))
                FindPatches(entry, level, shrink, atlas.texture.patches);
        }
        const float scale = static_cast<float>(kSourcePixelsPerUnit) / shrink;
        atlas.texture.levels.push_back({level.width, level.height, scale, level.ToPng()});
    }
    for (size_t i = 0; i < pictures.size(); ++i)
        atlas.sprites.push_back(ShapeOf(pictures[i], entries[i], size));
    return atlas;
}

engine::TextureData MakeRepeatingTexture(ImageData image) {
    image.Premultiply();
    return {.levels = {{image.width, image.height, 1, image.ToPng()}}, .repeats = true};
}

}  // namespace content
