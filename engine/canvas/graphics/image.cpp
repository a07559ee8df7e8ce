#include "engine/canvas/graphics/image.h"

#include <array>

#include "engine/base/statics.h"

namespace engine {
namespace {

QuadMesh& whole = EngineStatic<QuadMesh>();
QuadMesh& spare = EngineStatic<QuadMesh>();

Vec2 BorderSize(Vec4 border) { return {border.x + border.z, border.y + border.w}; }

/// The side of a straight cut through `point` that `inwards` points to.
Vec3 SideOf(Vec2 point, Vec2 inwards) { return {inwards, -glm::dot(inwards, point)}; }

}  // namespace

ENGINE_ENUM(FillFrom, Left, Right, Bottom, Top, Clock);
ENGINE_TYPE(Image, Graphic, sprite, fill, fillFrom, keepAspect, borderScale);

void Image::OnCreate() {
    Graphic::OnCreate();
    LayoutRect& rect = GetRect();
    if (sprite && rect.GetAnchor().min == rect.GetAnchor().max && rect.ExtraSize() == Vec2{})
        rect.SetSize(sprite->size);
}

const QuadMesh& Image::Quads() {
    const Shape shape{sprite.get(), GetRect().Bounds(), fill, fillFrom, keepAspect, borderScale};
    if (shape == m_Built && !m_Built.sprite.Expired()) return m_Quads;
    m_Built = shape;
    m_Quads.Clear();
    const Vec2 size = shape.bounds.Size();
    if (fill > 0 && size.x > 0 && size.y > 0) Build(shape.bounds);
    return m_Quads;
}

void Image::Build(Rect area) {
    if (sprite && keepAspect) {
        const Vec2 scale = area.Size() / sprite->size;
        const Vec2 half = sprite->size * std::min(scale.x, scale.y) / 2.0f;
        area = {area.Center() - half, area.Center() + half};
    }

    const int axis = fillFrom == FillFrom::Left || fillFrom == FillFrom::Right ? 0 : 1;
    const bool backwards = fillFrom == FillFrom::Right || fillFrom == FillFrom::Top;
    const bool straight = fill < 1 && fillFrom != FillFrom::Clock;
    Vec2 direction{};
    direction[axis] = backwards ? -1 : 1;
    const Vec2 start = backwards ? area.max : area.min;
    const float filled = area.Size()[axis] * fill;

    if (!sprite) {
        m_Quads.Add(nullptr, area, {});
    } else if (sprite->border == Vec4{}) {
        const Vec2 scale = area.Size() / sprite->size;
        m_Quads.Add(
            sprite->texture.get(),
            {area.min + sprite->trimmed.min * scale, area.min + sprite->trimmed.max * scale},
            sprite->uv);
    } else {
        const Vec2 room = area.Size() / glm::max(BorderSize(sprite->border), Vec2(1e-3f));
        const Vec4 border = sprite->border * std::min({borderScale, room.x, room.y});
        if (straight)
            (backwards ? area.min : area.max)[axis] =
                start[axis] + direction[axis] * std::max(filled, BorderSize(border)[axis]);
        AddSlices(area, border);
    }

    if (straight)
        m_Quads.Clip(SideOf(start + direction * filled, -direction), spare);
    else if (fill < 1)
        Sweep(area);
}

void Image::AddSlices(const Rect& area, Vec4 border) {
    const auto cuts = [](const Rect& whole, Vec4 margins) {
        return std::array{whole.min, whole.min + Vec2(margins.x, margins.y),
                          whole.max - Vec2(margins.z, margins.w), whole.max};
    };
    const Vec2 uvPerUnit = sprite->uv.Size() / sprite->size;
    const auto at = cuts(area, border);
    const auto uv = cuts(sprite->uv, sprite->border * Vec4(uvPerUnit, uvPerUnit));
    for (size_t y = 0; y < 3; ++y)
        for (size_t x = 0; x < 3; ++x)
            if (at[x].x < at[x + 1].x && at[y].y < at[y + 1].y)
                m_Quads.Add(sprite->texture.get(), {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                            {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
}

void Image::Sweep(const Rect& area) {
    const float angle = fill * 2 * kPi;
    const Vec3 rightHalf = SideOf(area.Center(), {1, 0});
    const Vec3 behindHand = SideOf(area.Center(), {-std::cos(angle), std::sin(angle)});
    const bool pastHalf = fill > 0.5f;

    whole = m_Quads;
    m_Quads.Clip(pastHalf ? -rightHalf : rightHalf, spare);
    m_Quads.Clip(behindHand, spare);
    if (pastHalf) m_Quads.AddClipped(whole, rightHalf);
}

}  // namespace engine
