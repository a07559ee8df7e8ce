#include "engine/render/draw_list.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <bit>
#include <optional>
#include <span>

#include "engine/render/edge_smoothing.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// How far under a decal the ground may lie, along the line of sight.
constexpr float kDecalReach = 0.6f;

/// Between faces that differ less, in steps of a colour's byte, a jagged edge goes unseen.
constexpr int kVisibleContrast = 20;

/// A factor for packed colours that also premultiplies them.
struct Tint {
    Vec4 factor;
    float opacity;  ///< 0 makes the colour add to what lies behind.

    explicit Tint(Color color, bool additive = false)
        : factor(color.r, color.g, color.b, Clamp01(color.a)), opacity(additive ? 0 : 1) {}

    Pixel Apply(uint32_t packed, Vec3 light = Vec3(1)) const {
        const Vec4 color = ToVector(std::bit_cast<Pixel>(packed)) * factor;
        return ToPixel(Vec4(Vec3(color) * light * (color.a / 255), color.a * opacity));
    }
};

FrameVertex Project(const FlatVertex& vertex, const Mat4& toClip, const Tint& tint) {
    return {toClip * Vec4(vertex.position, 1),
            vertex.uv,
            tint.Apply(vertex.color),
            {vertex.edge, vertex.softness}};
}

/// The quad as a box, if it is upright on the screen and in its texture.
std::optional<ScreenBox> AsBox(std::array<FrameVertex, 4> corners, Vec2 screen) {
    const float w = corners[0].clip.w;
    for (FrameVertex& corner : corners) {
        if (!(w > 0) || corner.clip.w != w || std::abs(corner.clip.z) > w) return {};
        corner.clip /= w;
    }
    const auto& [bl, tl, tr, br] = corners;
    const Rect pixels{ToPixels(bl.clip, screen), ToPixels(tr.clip, screen)};
    const auto lies = [&](const FrameVertex& corner, Vec2 pixel, Vec2 uv) {
        return glm::distance(ToPixels(corner.clip, screen), pixel) < 0.01f && corner.uv == uv;
    };
    if (!lies(tl, {pixels.min.x, pixels.max.y}, {bl.uv.x, tr.uv.y})) return {};
    if (!lies(br, {pixels.max.x, pixels.min.y}, {tr.uv.x, bl.uv.y})) return {};
    return ScreenBox{pixels, corners};
}

/// The whole pixels of the box that show nothing but `uv` of its texture.
Rect PixelsShowing(const ScreenBox& box, const Rect& uv) {
    const Vec2 from = box.corners[0].uv, to = box.corners[2].uv;
    Rect part = box.pixels;
    for (int axis = 0; axis < 2; ++axis) {
        if (from[axis] == to[axis]) {
            if (from[axis] < uv.min[axis] || from[axis] > uv.max[axis]) return {};
            continue;
        }
        const float scale = box.pixels.Size()[axis] / (to[axis] - from[axis]);
        const float a = box.pixels.min[axis] + (uv.min[axis] - from[axis]) * scale;
        const float b = box.pixels.min[axis] + (uv.max[axis] - from[axis]) * scale;
        part.min[axis] = std::max(part.min[axis], std::ceil(std::min(a, b)));
        part.max[axis] = std::min(part.max[axis], std::floor(std::max(a, b)));
    }
    return part;
}

bool HasAlpha(const ScreenBox& box, int alpha) {
    return std::ranges::all_of(box.corners,
                               [&](const FrameVertex& c) { return c.color.a == alpha; });
}

int Contrast(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// False for a triangle so small that it slips between the pixels' centres, as many of a distant
/// model's do. A software rasteriser would take far longer to find that out. The corners are in
/// pixels.
bool MayHitAPixel(Vec2 p, Vec2 q, Vec2 r) {
    const Vec2 low = glm::min(glm::min(p, q), r), high = glm::max(glm::max(p, q), r);
    constexpr float kSnapping = 0.01f;
    const Vec2 firstCenter = glm::ceil(low - (0.5f + kSnapping)) + 0.5f;
    return firstCenter.x <= high.x + kSnapping && firstCenter.y <= high.y + kSnapping;
}

const MaterialData& MaterialOf(DrawList::Materials materials, size_t part) {
    static const MaterialData kPlain;
    if (materials.empty()) return kPlain;
    const MaterialData* material = materials[std::min(part, materials.size() - 1)].get();
    return material ? *material : kPlain;
}

}  // namespace

/// What an addition hands to the batcher: vertices, then pieces of triangles among them, just as
/// the addition would have given them to the batcher itself.
struct DrawList::Pieces {
    struct End {
        size_t indexEnd;
        Paint paint;
        DrawStage stage;
        Rect bounds;  ///< See BoundsOf.
    };

    Vec2 targetSize{};  ///< In pixels.
    std::vector<FrameVertex> vertices;
    std::vector<uint32_t> indices;  ///< Into `vertices`.
    std::vector<End> ends;

    void Clear(Vec2 size) {
        targetSize = size;
        vertices.clear();
        indices.clear();
        ends.clear();
    }

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }

    void AddQuad(const std::array<FrameVertex, 4>& corners) {
        const auto first = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first, first + 2, first + 3);
    }

    // The batcher would measure the bounds on its own thread.
    void EndPiece(const Paint& paint, DrawStage stage) {
        const size_t start = ends.empty() ? 0 : ends.back().indexEnd;
        if (start == indices.size()) return;
        const auto piece = std::span(indices).subspan(start);
        ends.push_back({indices.size(), paint, stage, BoundsOf(piece, vertices, targetSize)});
    }
};

struct DrawList::MeshJob {
    const Mesh* mesh = nullptr;
    Mat4 toWorld{1};
    float volume = 0;                            ///< Of the matrix; negative where it mirrors.
    std::vector<const MaterialData*> materials;  ///< For each part.
};

/// Where the workers leave what they have worked out until it is handed over, each addition in a
/// part of its own. It grows between runs of additions to what the last run needed, so that the
/// next one fits, and allocates nothing while its size suffices.
class DrawList::Results {
public:
    struct Place {
        size_t vertex = 0, index = 0, end = 0;
        size_t vertexCount = 0, indexCount = 0, endCount = 0;
        bool spilled = false;  ///< Kept by the slot instead, for want of room.
    };

    /// On any thread.
    void Keep(const Pieces& pieces, Slot& slot);
    void HandTo(Slot& slot, Batcher& batcher) const;

    /// Once all has been handed over.
    void Reset();

private:
    std::vector<FrameVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    std::vector<Pieces::End> m_Ends;
    std::atomic<size_t> m_VerticesUsed = 0, m_IndicesUsed = 0, m_EndsUsed = 0;
};

struct DrawList::Slot {
    MeshJob mesh;  ///< If the addition is a mesh.
    Results::Place place;
    Pieces spilled;
};

void DrawList::Results::Keep(const Pieces& pieces, Slot& slot) {
    Place& place = slot.place;
    place = {.vertex = m_VerticesUsed.fetch_add(pieces.vertices.size()),
             .index = m_IndicesUsed.fetch_add(pieces.indices.size()),
             .end = m_EndsUsed.fetch_add(pieces.ends.size()),
             .vertexCount = pieces.vertices.size(),
             .indexCount = pieces.indices.size(),
             .endCount = pieces.ends.size()};
    place.spilled = place.vertex + place.vertexCount > m_Vertices.size() ||
                    place.index + place.indexCount > m_Indices.size() ||
                    place.end + place.endCount > m_Ends.size();
    if (place.spilled) {
        slot.spilled = pieces;
        return;
    }
    std::ranges::copy(pieces.vertices, m_Vertices.begin() + place.vertex);
    std::ranges::copy(pieces.indices, m_Indices.begin() + place.index);
    std::ranges::copy(pieces.ends, m_Ends.begin() + place.end);
}

void DrawList::Results::HandTo(Slot& slot, Batcher& batcher) const {
    const Place& place = slot.place;
    const auto part = [&](const auto& kept, size_t first, size_t count) {
        return std::span(kept).subspan(first, count);
    };
    const Pieces& spilled = slot.spilled;
    const auto vertices = place.spilled ? part(spilled.vertices, 0, place.vertexCount)
                                        : part(m_Vertices, place.vertex, place.vertexCount);
    const auto indices = place.spilled ? part(spilled.indices, 0, place.indexCount)
                                       : part(m_Indices, place.index, place.indexCount);
    const auto ends = place.spilled ? part(spilled.ends, 0, place.endCount)
                                    : part(m_Ends, place.end, place.endCount);

    std::vector<FrameVertex>& frameVertices = batcher.Vertices();
    const auto first = static_cast<uint32_t>(frameVertices.size());
    frameVertices.insert(frameVertices.end(), vertices.begin(), vertices.end());
    size_t start = 0;
    for (const Pieces::End& end : ends) {
        batcher.AddTriangles(indices.subspan(start, end.indexEnd - start), first);
        batcher.EndPiece(end.paint, end.stage, end.bounds);
        start = end.indexEnd;
    }
    if (place.spilled) slot.spilled = {};
}

void DrawList::Results::Reset() {
    const auto fit = [](auto& kept, std::atomic<size_t>& used) {
        if (used > kept.size()) kept.resize(used + used / 4);
        used = 0;
    };
    fit(m_Vertices, m_VerticesUsed);
    fit(m_Indices, m_IndicesUsed);
    fit(m_Ends, m_EndsUsed);
}

/// Culls, projects and lights the triangles of a mesh, and lays its edge strips. Each worker has
/// one, whose memory it keeps from mesh to mesh.
class DrawList::MeshWork {
public:
    void Do(const DrawList& list, const MeshJob& job, Pieces& out);

    /// Gives each of `workers` room for what any of them has held, so that a steady frame takes no
    /// memory however its meshes fall to the workers, the owner among them. None may be at work.
    static void ShareRoom(std::span<MeshWork> workers);

    Pieces pieces;  ///< To work in, before they are kept among the Results.

private:
    void JudgeTriangles(const DrawList& list, const MeshJob& job);
    void ShadeVertices(const DrawList& list, const MeshJob& job, Pieces& out);
    void SmoothEdges(const DrawList& list, const MeshJob& job, size_t part, bool fogged,
                     Pieces& out) const;

    /// What becomes of each triangle of the mesh. Those Unseen or Drawn are shaded.
    enum class Fate : uint8_t { TurnedAway, Beside, Unseen, Drawn };
    static constexpr uint32_t kUnshaded = ~0u;

    // Where each vertex is projected, and where it goes among the shaded vertices, or kUnshaded
    // where no face that shows uses it.
    struct Corner {
        Vec4 clip;
        Vec2 pixel;  ///< Where it shows, if it lies in front of the camera.
        uint8_t sides = 0, sidesAPixelOff = 0;  ///< See SidesBeyond.
    };
    std::vector<Corner> m_Corners;
    std::vector<uint32_t> m_NewIndex;
    std::vector<Fate> m_Fates;
};

namespace {

/// Slots for the additions of one pass that wait for their turn, and for the helpers to work on.
constexpr size_t kSlots = 1024;
/// More have been measured to pay no longer, with the rasteriser's threads waiting on the frame.
constexpr size_t kMostHelpers = 3;

}  // namespace

void DrawList::AddQuads(const Texture* texture, std::span<const FlatVertex> vertices,
                        const Mat4& toWorld, Color color) {
    HandOver();
    const Mat4 toClip = view.worldToClip * toWorld;
    const Tint tint(color);
    const Paint paint{texture};
    for (size_t i = 0; i + 4 <= vertices.size(); i += 4) {
        std::array<FrameVertex, 4> quad;
        for (size_t c = 0; c < 4; ++c) quad[c] = Project(vertices[i + c], toClip, tint);
        if (std::ranges::all_of(quad, [](const FrameVertex& v) { return v.color.a == 0; }))
            continue;

        const Rect diagonal{ToPixels(quad[0].clip, view.size), ToPixels(quad[2].clip, view.size)};
        if (const auto box = m_Batcher.IsLarge(diagonal) ? AsBox(quad, view.size) : std::nullopt) {
            m_Batcher.EndPiece(paint, DrawStage::Blended);
            AddLargeBox(*box, paint);
        } else {
            m_Batcher.AddQuad(quad);
        }
    }
    m_Batcher.EndPiece(paint, DrawStage::Blended);
}

void DrawList::AddLargeBox(const ScreenBox& box, const Paint& paint) {
    if (!paint.texture) return AddPlainBox(box, {255, 255, 255, 255});

    // Reading the texture is half the cost of a pixel, so its plain patches are painted without.
    // An atlas has patches for all its pictures, and most lie outside the box.
    const Vec2 from = box.corners[0].uv, to = box.corners[2].uv;
    const Rect uv{glm::min(from, to), glm::max(from, to)};
    const auto outside = [&](const Rect& patch) {
        return glm::any(glm::lessThan(patch.max, uv.min)) ||
               glm::any(glm::greaterThan(patch.min, uv.max));
    };
    Rect plain, opaque;
    Pixel plainColor;
    for (const TexturePatch& patch : paint.texture->Patches()) {
        if (outside(patch.uv)) continue;
        const Rect part = PixelsShowing(box, patch.uv);
        if (patch.uniform && AreaOf(part) > AreaOf(plain)) plain = part, plainColor = patch.color;
        if (patch.color.a == 255 && AreaOf(part) > AreaOf(opaque)) opaque = part;
    }
    if (!HasAlpha(box, 255)) opaque = {};
    if (!m_Batcher.IsLarge(plain))
        return m_Batcher.AddBox(box, {paint.texture, DepthUse::None, opaque != box.pixels}, opaque);

    for (const Rect& rim : Around(box.pixels, plain)) {
        if (AreaOf(rim) > 0) m_Batcher.AddBox(box.Cut(rim), paint, Intersection(rim, opaque));
    }
    if (plainColor.a > 0) AddPlainBox(box.Cut(plain), plainColor);
}

void DrawList::AddPlainBox(ScreenBox box, Pixel texel) {
    for (FrameVertex& corner : box.corners)
        corner.color = ToPixel(ToVector(corner.color) * ToVector(texel) / 255.0f);
    // Blending plain colour costs too little to be worth a draw call of its own.
    m_Batcher.AddBox(box, Paint{}, HasAlpha(box, 255) ? box.pixels : Rect{});
}

void DrawList::AddTriangles(const Texture* texture, std::span<const FlatVertex> vertices,
                            std::span<const uint16_t> indices, const Rect& clip) {
    if (indices.empty() || AreaOf(clip) == 0) return;
    HandOver();
    const auto [lowest, highest] = std::ranges::minmax(indices);
    const uint32_t first = static_cast<uint32_t>(m_Batcher.Vertices().size()) - lowest;
    for (const FlatVertex& vertex : vertices.subspan(lowest, highest - lowest + 1))
        m_Batcher.Vertices().push_back(Project(vertex, view.worldToClip, Tint(kWhite)));
    for (size_t i = 0; i + 3 <= indices.size(); i += 3)
        m_Batcher.AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    m_Batcher.EndPiece({.texture = texture, .scissor = clip}, DrawStage::Blended);
}

void DrawList::AddWorldQuads(const Ink& ink, std::span<const FlatVertex> vertices,
                             const Mat4& toWorld) {
    if (vertices.size() < 4) return;
    Slot& slot = m_Slots[m_Work.NextSlot()];
    Pieces& pieces = m_Workers.back().pieces;
    pieces.Clear(view.size);
    const Mat4 toClip = view.worldToClip * toWorld;
    const Vec4 fog = view.fog * toWorld;
    const Tint tint(ink.tint, ink.additive);
    const bool decal = ink.decal && !view.grounds.empty();
    const bool glyphs = ink.texture && ink.texture->GetKind() == Texture::Kind::Distance;
    for (size_t i = 0; i + 4 <= vertices.size(); i += 4) {
        std::array<FrameVertex, 4> quad;
        for (size_t c = 0; c < 4; ++c) {
            quad[c] = Project(vertices[i + c], toClip, tint);
            if (!glyphs) quad[c].extra.x = glm::dot(fog, Vec4(vertices[i + c].position, 1));
            if (decal) SinkIntoGround(quad[c].clip);
        }
        pieces.AddQuad(quad);
    }
    pieces.EndPiece({.texture = ink.texture,
                     .depth = decal ? DepthUse::Behind : DepthUse::Test,
                     .fogged = !glyphs && view.fog != Vec4{}},
                    decal ? DrawStage::Decal : DrawStage::Blended);
    m_Results->Keep(pieces, slot);
    m_Work.Add(/*done=*/true);
}

void DrawList::SinkIntoGround(Vec4& clip) const {
    const Vec4 sunk = clip + view.projection[2] * kDecalReach;
    if (clip.w > 0) clip.z = sunk.z / sunk.w * clip.w;
}

bool DrawList::IsDecal(const MaterialData& material) const {
    return material.surface == Surface::Decal && !view.grounds.empty();
}

DrawStage DrawList::StageOf(const MaterialData& material) const {
    if (material.surface == Surface::Ground) return DrawStage::Ground;
    if (material.IsOpaque()) return DrawStage::Opaque;
    return IsDecal(material) ? DrawStage::Decal : DrawStage::Blended;
}

Paint DrawList::PaintOf(const MaterialData& material) const {
    const bool solid = material.IsOpaque();
    const DepthUse blendedDepth = IsDecal(material) ? DepthUse::Behind : DepthUse::Test;
    return {.texture = material.texture.get(),
            .depth = solid ? DepthUse::Write : blendedDepth,
            .blended = !solid,
            .fogged = material.fogged && view.fog != Vec4{}};
}

DrawList::DrawList(Batcher& batcher)
    : m_Batcher(batcher),
      m_Results(std::make_unique<Results>()),
      m_Slots(kSlots),
      m_Workers(SpareThreads(kMostHelpers) + 1),
      m_Work(
          kSlots, m_Workers.size() - 1, [this](size_t slot, size_t worker) { Work(slot, worker); },
          [this](size_t slot) { m_Results->HandTo(m_Slots[slot], m_Batcher); }) {}

DrawList::~DrawList() = default;

void DrawList::Work(size_t slot, size_t worker) {
    MeshWork& work = m_Workers[worker];
    work.pieces.Clear(view.size);
    work.Do(*this, m_Slots[slot].mesh, work.pieces);
    m_Results->Keep(work.pieces, m_Slots[slot]);
}

void DrawList::HandOver() {
    m_Work.TakeAll();
    m_Results->Reset();
    MeshWork::ShareRoom(m_Workers);
}

void DrawList::AddMesh(const Mesh& mesh, Materials materials, const Mat4& toWorld) {
    const float volume = glm::dot(Vec3(toWorld[0]), glm::cross(Vec3(toWorld[1]), Vec3(toWorld[2])));
    if (volume == 0 || !view.Sees(mesh.GetBounds(), toWorld)) return;

    const size_t slot = m_Work.NextSlot();
    MeshJob& job = m_Slots[slot].mesh;
    job.mesh = &mesh;
    job.toWorld = toWorld;
    job.volume = volume;
    job.materials.clear();
    for (size_t part = 0; part < mesh.PartCount(); ++part)
        job.materials.push_back(&MaterialOf(materials, part));
    // Found once, before any helper may need them.
    if (smoothsEdges) mesh.EdgesOf(0);
    m_Work.Add(/*done=*/false);
    m_Work.TakeReady();
}

void DrawList::MeshWork::Do(const DrawList& list, const MeshJob& job, Pieces& out) {
    const Mesh& mesh = *job.mesh;
    const View& view = list.view;
    const Mat4 toClip = view.worldToClip * job.toWorld;
    const Vec2 pixel = 2.0f / view.size;
    const std::vector<MeshVertex>& source = mesh.Data().vertices;
    m_Corners.resize(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        Corner& corner = m_Corners[i];
        corner.clip = toClip * Vec4(source[i].position, 1);
        corner.pixel = corner.clip.w > 0 ? ToPixels(corner.clip, view.size) : Vec2{};
        corner.sides = SidesBeyond(corner.clip);
        corner.sidesAPixelOff = SidesBeyond(corner.clip, pixel);
    }
    JudgeTriangles(list, job);

    ShadeVertices(list, job, out);
    const std::vector<uint32_t>& indices = mesh.Data().indices;
    for (size_t part = 0; part < mesh.PartCount(); ++part) {
        const size_t end = mesh.PartStart(part + 1);
        for (size_t i = mesh.PartStart(part); i + 3 <= end; i += 3) {
            if (m_Fates[i / 3] != Fate::Drawn) continue;
            out.AddTriangle(m_NewIndex[indices[i]], m_NewIndex[indices[i + 1]],
                            m_NewIndex[indices[i + 2]]);
        }
        const MaterialData& material = *job.materials[part];
        out.EndPiece(list.PaintOf(material), list.StageOf(material));
    }

    for (size_t part = 0; list.smoothsEdges && part < mesh.PartCount(); ++part) {
        const MaterialData& material = *job.materials[part];
        if (!material.IsOpaque()) continue;
        Paint paint = list.PaintOf(material);
        SmoothEdges(list, job, part, paint.fogged, out);
        paint.depth = DepthUse::Test;
        paint.blended = true;
        paint.fadesAcross = true;
        out.EndPiece(paint, DrawStage::Edge);
    }
}

void DrawList::MeshWork::ShareRoom(std::span<MeshWork> workers) {
    const auto share = [&](auto room) {
        size_t most = 0;
        for (MeshWork& work : workers) most = std::max(most, room(work).capacity());
        for (MeshWork& work : workers) room(work).reserve(most);
    };
    share([](MeshWork & work) -> auto& { return work.m_Corners; });
    share([](MeshWork & work) -> auto& { return work.m_NewIndex; });
    share([](MeshWork & work) -> auto& { return work.m_Fates; });
    share([](MeshWork & work) -> auto& { return work.pieces.vertices; });
    share([](MeshWork & work) -> auto& { return work.pieces.indices; });
    share([](MeshWork & work) -> auto& { return work.pieces.ends; });
}

void DrawList::MeshWork::JudgeTriangles(const DrawList& list, const MeshJob& job) {
    const Mesh& mesh = *job.mesh;
    const std::vector<uint32_t>& indices = mesh.Data().indices;
    m_Fates.assign(indices.size() / 3, Fate::TurnedAway);
    m_NewIndex.assign(mesh.Data().vertices.size(), kUnshaded);
    for (size_t part = 0; part < mesh.PartCount(); ++part) {
        const bool twoSided = job.materials[part]->twoSided;
        const size_t end = mesh.PartStart(part + 1);
        for (size_t i = mesh.PartStart(part); i + 3 <= end; i += 3) {
            const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            const Corner &p = m_Corners[a], &q = m_Corners[b], &r = m_Corners[c];
            if (Winding(p.clip, q.clip, r.clip) * job.volume >= 0 && !twoSided) continue;
            // An edge strip reaches a pixel past its face.
            if (p.sidesAPixelOff & q.sidesAPixelOff & r.sidesAPixelOff) {
                m_Fates[i / 3] = Fate::Beside;
                continue;
            }
            const bool behind = std::min({p.clip.w, q.clip.w, r.clip.w}) <= 0;
            const bool drawn =
                !(p.sides & q.sides & r.sides) &&
                (list.multisampled || behind || MayHitAPixel(p.pixel, q.pixel, r.pixel));
            m_Fates[i / 3] = drawn ? Fate::Drawn : Fate::Unseen;
            // An edge strip takes its colours from the faces beside it, drawn or not.
            if (drawn || list.smoothsEdges) m_NewIndex[a] = m_NewIndex[b] = m_NewIndex[c] = 0;
        }
    }
}

void DrawList::MeshWork::ShadeVertices(const DrawList& list, const MeshJob& job, Pieces& out) {
    const View& view = list.view;
    const Vec4 fog = view.fog * job.toWorld;
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(job.toWorld)));
    const Mesh& mesh = *job.mesh;
    const std::vector<MeshVertex>& source = mesh.Data().vertices;

    // Parts share no vertices, but may take turns among them.
    struct PartLook {
        size_t part = ~size_t{0};
        const MaterialData* material = nullptr;
        Tint tint{kWhite};
        bool decal = false;
    } look;

    // The corners of a flat face follow each other, and share their light.
    Vec3 normal{}, light(1);
    uint32_t next = 0;
    for (size_t i = 0; i < source.size(); ++i) {
        if (m_NewIndex[i] == kUnshaded) continue;
        m_NewIndex[i] = next++;
        const MeshVertex& vertex = source[i];
        if (const size_t part = mesh.PartOfVertex(i); part != look.part) {
            const MaterialData& material = *job.materials[part];
            look = {part, &material, Tint(material.color, material.surface == Surface::Additive),
                    list.IsDecal(material)};
        }
        const MaterialData& material = *look.material;
        if (material.lit && vertex.normal != normal) {
            normal = vertex.normal;
            light =
                normal == Vec3{} ? Vec3(1) : view.lighting.On(glm::normalize(turnNormal * normal));
        }
        FrameVertex& shaded = out.vertices.emplace_back();
        shaded.clip = m_Corners[i].clip;
        shaded.uv = vertex.uv * material.textureScale + material.textureOffset;
        shaded.color = look.tint.Apply(vertex.color, material.lit ? light : Vec3(1));
        shaded.extra.x = glm::dot(fog, Vec4(vertex.position, 1));
        if (look.decal) list.SinkIntoGround(shaded.clip);
    }
}

void DrawList::MeshWork::SmoothEdges(const DrawList& list, const MeshJob& job, size_t part,
                                     bool fogged, Pieces& out) const {
    const Mesh& mesh = *job.mesh;
    const MeshData& data = mesh.Data();
    const Vec3 up = kUp * glm::mat3(job.toWorld);
    const float margin = 0.01f * glm::length(up);
    const auto rise = [&](uint32_t side) {
        return glm::dot(data.vertices[data.indices[side]].normal, up);
    };
    const auto vertex = [&](uint32_t index) -> const FrameVertex& {
        return out.vertices[m_NewIndex[index]];
    };

    const auto fateOf = [&](uint32_t side) {
        return side == MeshEdge::kOpen ? Fate::TurnedAway : m_Fates[side / 3];
    };
    for (MeshEdge edge : mesh.EdgesOf(part)) {
        const Fate fate = fateOf(edge.side), otherFate = fateOf(edge.otherSide);
        const bool shown = fate != Fate::TurnedAway, otherShown = otherFate != Fate::TurnedAway;
        const bool crease = shown && otherShown;
        if (crease ? !edge.sharp : !shown && !otherShown) continue;
        // Its strip would lie beside the view too.
        if (fate == Fate::Beside || otherFate == Fate::Beside) continue;

        // The upper face spills over the lower, which keeps the seams of abutting tiles unseen.
        // Between equals it is the smaller, so that a thin stripe does not waste away.
        if (crease ? rise(edge.otherSide) > rise(edge.side) + margin : otherShown)
            std::swap(edge.side, edge.otherSide);
        const auto [a, b, c] = CornersFrom(data.indices, edge.side);
        if (mesh.PartOfVertex(a) != part) continue;
        // Wholly in fog, both faces show the fog's colour, and an outline melts into a sky of it.
        const bool lostInFog = fogged && std::min(vertex(a).extra.x, vertex(b).extra.x) >= 1;
        const FrameVertex& across =
            vertex(crease ? CornersFrom(data.indices, edge.otherSide)[2] : c);
        if (crease ? lostInFog || Contrast(vertex(a).color, across.color) < kVisibleContrast
                   : lostInFog && list.view.fogIsSky)
            continue;
        if (const auto strip = EdgeStrip(list.view, {&vertex(a), &vertex(b), &vertex(c)},
                                         crease ? &across.clip : nullptr))
            out.AddQuad(*strip);
    }
}

}  // namespace engine
