#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/batcher.h"
#include "engine/render/view.h"

namespace engine {

class Material;
class Mesh;
class Texture;
struct MaterialData;

/// A corner of an unlit quad or triangle.
struct FlatVertex {
    Vec3 position{};
    Vec2 uv{};                    ///< (0, 0) is the bottom left corner of the texture.
    uint32_t color = 0xffffffff;  ///< Color::Packed, with straight alpha.

    /// With a DistanceTexture, the shape ends where the distance falls to `edge`, and fades there
    /// over one screen pixel plus `softness`.
    float edge = 0.5f;
    float softness = 0;
};

/// How quads in the world are painted.
struct Ink {
    const Texture* texture = nullptr;  ///< None for plain colour.
    Color tint;
    bool additive = false;
    bool decal = false;  ///< Shows only on the ground right under it; see Surface::Decal.
};

/// What renderers draw into, in painting order. They need not batch or cull: see Batcher.
/// A quad is four vertices: bottom left, top left, top right, bottom right. Both sides show.
class DrawList {
public:
    using Materials = std::span<const std::shared_ptr<Material>>;

    explicit DrawList(Batcher& batcher) : m_Batcher(batcher) {}

    View view;
    bool smoothsEdges = false;
    bool multisampled = false;

    /// Paints over whatever has been drawn, as a canvas does. One call for each picture or text
    /// batches best. No texture stands for plain colour.
    void AddQuads(const Texture* texture, std::span<const FlatVertex> vertices, const Mat4& toWorld,
                  Color tint = kWhite);

    /// Paints over whatever has been drawn, inside the screen rectangle `clip`.
    void AddTriangles(const Texture* texture, std::span<const FlatVertex> vertices,
                      std::span<const uint16_t> indices, const Rect& clip);

    /// Quads that stand in the world: fogged, and hidden behind what is solid.
    void AddWorldQuads(const Ink& ink, std::span<const FlatVertex> vertices,
                       const Mat4& toWorld = Mat4(1));

    /// One material for each part of the mesh; the last serves the parts left over.
    void AddMesh(const Mesh& mesh, Materials materials, const Mat4& toWorld);

    /// An empty vector to build quads in, which keeps its memory between frames.
    std::vector<FlatVertex>& Scratch() {
        m_Scratch.clear();
        return m_Scratch;
    }

private:
    void AddLargeBox(const ScreenBox& box, const Paint& paint);
    void AddPlainBox(ScreenBox box, Pixel texel);
    void SinkIntoGround(Vec4& clip) const;

    bool IsDecal(const MaterialData& material) const;
    DrawStage StageOf(const MaterialData& material) const;
    Paint PaintOf(const MaterialData& material) const;
    void JudgeTriangles(const Mesh& mesh, Materials materials, float volume);
    void ShadeVertices(const Mesh& mesh, Materials materials, const Mat4& toWorld);
    void SmoothEdges(const Mesh& mesh, size_t part, uint32_t firstVertex, const Mat4& toWorld,
                     bool fogged);

    Batcher& m_Batcher;
    std::vector<FlatVertex> m_Scratch;
    /// What becomes of each triangle of the mesh being added. Those Unseen or Drawn are shaded.
    enum class Fate : uint8_t { TurnedAway, Beside, Unseen, Drawn };
    static constexpr uint32_t kUnshaded = ~0u;

    // For the mesh being added: where each vertex is projected, and where it goes in the frame's
    // vertices, or kUnshaded where no face that shows uses it.
    struct Corner {
        Vec4 clip;
        Vec2 pixel;  ///< Where it shows, if it lies in front of the camera.
        uint8_t sides = 0, sidesAPixelOff = 0;  ///< See SidesBeyond.
    };
    std::vector<Corner> m_Corners;
    std::vector<uint32_t> m_NewIndex;
    std::vector<Fate> m_Fates;
};

}  // namespace engine
