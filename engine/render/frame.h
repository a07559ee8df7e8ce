#pragma once

// What a DrawList hands to the GraphicsDevice: one picture as finished triangles, already
// projected, lit, sorted and batched.

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/image_data.h"

namespace engine {

class Material;
class Texture;

struct FrameVertex {
    Vec4 clip;
    Vec2 uv;
    Pixel color;  ///< Premultiplied. With an alpha of 0 it adds to what lies behind.
    /// Glyphs: edge and softness. Otherwise x is the share of fog, unclamped, and y the opacity
    /// where the paint fades across.
    Vec2 extra;
};

/// The channels of a pixel, from 0 to 255, and back.
inline Vec4 ToVector(Pixel pixel) { return Vec4(pixel.r, pixel.g, pixel.b, pixel.a); }
inline Pixel ToPixel(Vec4 channels) {
    const auto byte = [](float c) {
        return static_cast<uint8_t>(std::clamp(c + 0.5f, 0.f, 255.f));
    };
    return {byte(channels.r), byte(channels.g), byte(channels.b), byte(channels.a)};
}

inline FrameVertex Mix(const FrameVertex& a, const FrameVertex& b, float t) {
    return {glm::mix(a.clip, b.clip, t), glm::mix(a.uv, b.uv, t),
            ToPixel(glm::mix(ToVector(a.color), ToVector(b.color), t)),
            glm::mix(a.extra, b.extra, t)};
}

/// Where a projected point falls on a target of `size` pixels.
inline Vec2 ToPixels(const Vec4& clip, Vec2 size) {
    return (Vec2(clip) / clip.w + 1.0f) * 0.5f * size;
}

enum class DepthUse : uint8_t {
    None,
    Write,   ///< Hides behind what is nearer, and hides what is farther.
    Test,    ///< Hides behind what is nearer.
    Behind,  ///< Shows only where something is nearer.
};

/// All that triangles must share to be drawn in one call.
struct Paint {
    const Texture* texture = nullptr;
    DepthUse depth = DepthUse::None;
    bool blended = true;
    bool fogged = false;
    /// Its opacity, extra.y, changes evenly over the screen rather than in depth, as the fade of
    /// an edge strip must however far away its ends are.
    bool fadesAcross = false;
    Rect scissor;  ///< In pixels; none when empty.

    bool operator==(const Paint&) const = default;
};

/// One draw call.
struct FrameBatch {
    Paint paint;
    bool clearsDepth = false;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    int32_t rank = 0;  ///< Rises from each batch of a frame to the next.
};

/// The work of one camera, or the overlay.
struct FramePass {
    const Texture* target = nullptr;           ///< None for the screen.
    const Material* screenMaterial = nullptr;  ///< The finished pass is copied through it.
    Vec2 size{};                               ///< In pixels.
    bool clearsColor = false;
    Color clearColor = kBlack;
    Color fogBottom, fogTop;
    Mat4 projection{1};
    uint32_t firstBatch = 0;
    uint32_t batchCount = 0;
};

struct Frame {
    Vec2 size{};
    int samples = 1;  ///< Per pixel.
    std::vector<FramePass> passes;
    std::vector<FrameBatch> batches;
    std::vector<FrameVertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace engine
