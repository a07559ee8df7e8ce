#include "engine/render/gl/warm_up.h"

#include "engine/base/type.h"

namespace engine::gl {
namespace {

/// Of `side` by `side` texels. Whether a side is a power of two changes how it is sampled.
std::unique_ptr<Texture> StandInPicture(int side, bool repeats) {
    TextureData data;
    data.levels.push_back({side, side, 1, ImageData(side, side).ToPng()});
    data.repeats = repeats;
    const Bytes bytes = data.Encode();
    ByteReader reader(bytes);
    ReadContext links;
    auto picture = std::make_unique<Texture>();
    picture->Decode(reader, links);
    return picture;
}

}  // namespace

WarmUpFrame::WarmUpFrame() {
    // Pictures of sprites are packed to any size, tiles mostly to powers of two, glyphs always.
    const Texture* picture = m_StandIns.emplace_back(StandInPicture(3, false)).get();
    const Texture* tiles = m_StandIns.emplace_back(StandInPicture(4, true)).get();
    const Texture* oddTiles = m_StandIns.emplace_back(StandInPicture(3, true)).get();
    const Texture* glyphs = m_StandIns.emplace_back(std::make_unique<DistanceTexture>(4, 4)).get();
    const Texture* plain = nullptr;

    const auto add = [&](const Paint& paint) { frame.batches.push_back({paint, false, 0, 3}); };
    // Canvases, which a loading screen shows first.
    for (const Texture* texture : {picture, plain}) {
        add({.texture = texture, .blended = false});
        add({.texture = texture});
    }
    add({.texture = glyphs});
    // Then the world, first as a garage shows it and then in fog.
    for (const bool fogged : {false, true}) {
        // Meshes: their solid parts and the smoothed edges of those, translucent parts, decals.
        add({plain, DepthUse::Write, false, fogged});
        add({plain, DepthUse::Test, true, fogged, true});
        add({plain, DepthUse::Test, true, fogged});
        add({plain, DepthUse::Behind, true, fogged});
        for (const Texture* texture : {tiles, oddTiles}) {
            add({texture, DepthUse::Write, false, fogged});
            add({texture, DepthUse::Test, true, fogged, true});
        }
        // Sprites and particles.
        add({picture, DepthUse::Test, true, fogged});
        if (!fogged) add({glyphs, DepthUse::Test});
    }

    // Beyond the right side of the view, which leaves it when it is clipped.
    const auto beyond = [](float x, float y) { return FrameVertex{.clip = {x, y, 0, 1}}; };
    frame.vertices = {beyond(2, 0), beyond(3, 0), beyond(2, 1)};
    frame.indices = {0, 1, 2};
    frame.size = {1, 1};
    frame.passes.push_back(
        {.size = frame.size, .batchCount = static_cast<uint32_t>(frame.batches.size())});
}

}  // namespace engine::gl
