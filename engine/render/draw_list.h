#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/ordered_work.h"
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
///
/// Meshes, and quads in the world, reach the batcher by HandOver at the latest: meshes are worked
/// out on helper threads meanwhile, for a frame may have hundreds. They go to the batcher in order
/// all the same, so that the frame is just as if each had been worked out at once.
class DrawList {
public:
    using Materials = std::span<const std::shared_ptr<Material>>;

    explicit DrawList(Batcher& batcher);
    ~DrawList();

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

    /// One material for each part of the mesh; the last serves the parts left over. The mesh and
    /// its materials must stay as they are until HandOver.
    void AddMesh(const Mesh& mesh, Materials materials, const Mat4& toWorld);

    /// Gives the batcher all that has been added. Until then, the batcher must not be used and
    /// `view`, `smoothsEdges` and `multisampled` must not change. The other kinds of addition do
    /// this first themselves.
    void HandOver();

    /// An empty vector to build quads in, which keeps its memory between frames.
    std::vector<FlatVertex>& Scratch() {
        m_Scratch.clear();
        return m_Scratch;
    }

private:
    struct Pieces;
    struct MeshJob;
    class MeshWork;
    class Results;
    struct Slot;

    /// Works out the mesh in the slot, as worker number `worker`.
    void Work(size_t slot, size_t worker);
    void AddLargeBox(const ScreenBox& box, const Paint& paint);
    void AddPlainBox(ScreenBox box, Pixel texel);
    void SinkIntoGround(Vec4& clip) const;

    bool IsDecal(const MaterialData& material) const;
    DrawStage StageOf(const MaterialData& material) const;
    Paint PaintOf(const MaterialData& material) const;

    Batcher& m_Batcher;
    std::vector<FlatVertex> m_Scratch;
    std::unique_ptr<Results> m_Results;
    std::vector<Slot> m_Slots;
    std::vector<MeshWork> m_Workers;  ///< The scratch memory of each worker.
    OrderedWork m_Work;               ///< Last, for its helpers use all the rest.
};

}  // namespace engine
