/*
 * Reads and writes the stored form of a texture and picks the level to draw. Decode and Encode
 * must handle the same fields in the same order, since nothing in the data names them.
 */
#include "engine/render/texture_data.h"

#include <fmt/core.h>

#include "engine/assets/bundle.h"

namespace engine {
namespace {

/// Enlarging a level by this much does not show.
constexpr float kTolerableZoom = 1.05f;

/// A level halves the one before at most, down to a pixel.
constexpr size_t kMostLevels = 13;

/// Its size, its scale, and the count of its PNG file's bytes.
constexpr size_t kLeastLevelBytes = 4 * sizeof(uint32_t);

}  // namespace

int TextureData::LevelFor(float screenScale) const {
    // Walks from the coarsest level towards the sharpest. With scales 4, 2, 1, a screenScale of
    // 2.05 stops at scale 2, as 2 * 1.05 = 2.1 suffices, while 2.2 goes on to scale 4. Needs at
    // least one level, or the result is -1.
    int level = static_cast<int>(levels.size()) - 1;
    while (level > 0 && levels[level].scale * kTolerableZoom < screenScale) --level;
    return level;
}

TextureData TextureData::Decode(ByteView bytes) {
    ByteReader reader(bytes);
    TextureData data;
    const size_t levels = reader.ReadCount(kLeastLevelBytes);
    // Callers such as Texture::Decode read levels[0] without asking.
    if (levels == 0) throw DataError("The texture has no pixels.");
    if (levels > kMostLevels) throw DataError(fmt::format("A texture of {} levels.", levels));
    // The assignment yields data.levels itself, so the loop fills the final vector and not a copy.
    for (Level& level : data.levels = std::vector<Level>(levels)) {
        level.width = reader.Read<int32_t>();
        level.height = reader.Read<int32_t>();
        level.scale = reader.Read<float>();
        if (level.width < 1 || level.height < 1 || level.width > kLargestPictureSide ||
            level.height > kLargestPictureSide) {
            throw DataError(
                fmt::format("A texture of {} by {} pixels.", level.width, level.height));
        }
        const ByteView png = reader.Take(reader.ReadCount());
        // Bytes that the bundle can refer to are not copied; others are, so that the level does
        // not depend on the caller's buffer.
        if (auto stored = Bundle::StoredBytesOf(png))
            level.png = Png(std::move(*stored));
        else
            level.png = Bytes(png.begin(), png.end());
    }
    data.patches = reader.ReadArray<TexturePatch>();
    data.repeats = reader.Read<uint8_t>() != 0;
    return data;
}

Bytes TextureData::Encode() const {
    ByteWriter writer;
    writer.WriteCount(levels.size());
    for (const Level& level : levels) {
        writer.Write<int32_t>(level.width);
        writer.Write<int32_t>(level.height);
        writer.Write(level.scale);
        // Must outlive `png`, which may be a view into it.
        Bytes buffer;
        const ByteView png = level.png.Read(buffer);
        writer.WriteCount(png.size());
        writer.Append(png);
    }
    writer.WriteArray(patches);
    writer.Write<uint8_t>(repeats);
    return std::move(writer.bytes);
}

}  // namespace engine
