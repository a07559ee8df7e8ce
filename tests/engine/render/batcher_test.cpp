#include "engine/render/batcher.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr Vec2 kScreen{720, 1280};

ScreenBox BoxAt(const Rect& pixels) {
    const auto corner = [&](float x, float y) {
        const Vec2 clip = Vec2(x, y) / kScreen * 2.0f - 1.0f;
        return FrameVertex{{clip, 0, 1}, Vec2(x, y) / kScreen, {255, 255, 255, 255}};
    };
    return {pixels,
            {corner(pixels.min.x, pixels.min.y), corner(pixels.min.x, pixels.max.y),
             corner(pixels.max.x, pixels.max.y), corner(pixels.max.x, pixels.min.y)}};
}

TEST(Batcher, CutsAPictureWhereTheLargestOpaqueBoxesAboveItHideIt) {
    const Texture picture;
    Batcher batcher;
    batcher.BeginFrame(kScreen, 1);
    batcher.BeginPass({.size = kScreen});
    batcher.AddBox(BoxAt({{0, 0}, {400, 400}}), {&picture}, {});
    // A strip of the picture too narrow to be worth a call of its own, but not to leave unpainted.
    batcher.BeginOrder();
    const Rect panel{{380, 0}, {720, 400}};
    batcher.AddBox(BoxAt(panel), {}, panel);
    // More small covers above it than are kept.
    for (int i = 0; i < 12; ++i) {
        batcher.BeginOrder();
        const Rect badge{{i * 50.f, 1000}, {i * 50.f + 120, 1120}};
        batcher.AddBox(BoxAt(badge), {}, badge);
    }

    const Frame& frame = batcher.Finish();
    float right = 0;
    for (const FrameBatch& batch : frame.batches) {
        if (batch.paint.texture != &picture) continue;
        for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i)
            right = std::max(right, ToPixels(frame.vertices[frame.indices[i]].clip, kScreen).x);
    }
    EXPECT_NEAR(right, 380, 0.01);
}

}  // namespace
}  // namespace engine
