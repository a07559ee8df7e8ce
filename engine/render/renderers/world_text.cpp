#include "engine/render/renderers/world_text.h"

#include "engine/base/describe.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// It is set at the size of a heading and scaled, since glyphs are as fine as their size needs.
constexpr float kSetAtSize = 64;

}  // namespace

ENGINE_TYPE(WorldText, Renderer, text, color, facesCamera, size, align, bold, outline, shadow);

void WorldText::Draw(DrawList& list) {
    TextStyle style = *this;
    style.size = kSetAtSize;
    if (m_Block.SetText(text, markup) || m_Built != std::tuple(style, color)) {
        m_Built.emplace(style, color);
        m_Quads.Clear();
        m_Block.Build(style, color, {}, m_Quads);
    }

    const Transform& pose = GetTransform();
    const Quat rotation =
        facesCamera ? LookAlong(list.view.forward, list.view.up) : pose.Rotation();
    const Mat4 toWorld = ComposeMatrix(pose.Position(), rotation, pose.Scale() * size / kSetAtSize);
    m_Quads.ForEachRun([&](const Texture* texture, std::span<const FlatVertex> vertices) {
        list.AddWorldQuads({texture}, vertices, toWorld);
    });
}

}  // namespace engine
