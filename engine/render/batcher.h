#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/frame.h"

namespace engine {

/// Within one sorting order, the stages are drawn one after the other.
enum class DrawStage : uint8_t { Ground, Decal, Opaque, Edge, Blended };

/// An upright rectangle on the screen with the corners BL, TL, TR and BR, each at w = 1.
struct ScreenBox {
    Rect pixels;
    std::array<FrameVertex, 4> corners;

    /// The part of the box inside `part`, looking just as it did.
    ScreenBox Cut(const Rect& part) const;
};

float AreaOf(const Rect& rect);
Rect Intersection(const Rect& a, const Rect& b);

/// The whole pixels inside `rect`.
Rect RoundedIn(const Rect& rect);

/// What is left of `outer` around `inner`, which lies inside it. Some parts may be empty.
std::array<Rect, 4> Around(const Rect& outer, const Rect& inner);

/// Where the triangles of `indices` show on a target of `size` pixels: anywhere, if a corner lies
/// behind the camera.
Rect BoundsOf(std::span<const uint32_t> indices, std::span<const FrameVertex> vertices, Vec2 size);

/// Collects pieces of geometry in painting order and makes a Frame of them that looks the same but
/// costs less: what is covered is left out, and pieces that do not overlap share draw calls. It
/// keeps its memory from frame to frame.
class Batcher {
public:
    void BeginFrame(Vec2 size, int samples);
    void BeginPass(const FramePass& pass);

    /// What follows has a higher sorting order.
    void BeginOrder() { ++m_Order; }

    /// The frame's vertices, to append to.
    std::vector<FrameVertex>& Vertices() { return m_Frame.vertices; }

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        m_Indices.push_back(a);
        m_Indices.push_back(b);
        m_Indices.push_back(c);
    }
    void AddQuad(const std::array<FrameVertex, 4>& corners);
    /// Triangles whose vertices are counted from the frame's vertex `first`.
    void AddTriangles(std::span<const uint32_t> indices, uint32_t first);

    /// Makes a piece of the triangles added since the last one, if there are any.
    void EndPiece(const Paint& paint, DrawStage stage);
    /// The same, for triangles whose BoundsOf has been measured already.
    void EndPiece(const Paint& paint, DrawStage stage, const Rect& bounds);

    /// Adds a piece that is large enough to be worth cutting where it is covered. `opaque` is the
    /// part of it through which nothing shows.
    void AddBox(const ScreenBox& box, const Paint& paint, const Rect& opaque);

    /// Whether so many pixels are worth a special treatment.
    bool IsLarge(const Rect& pixels) const;

    const Frame& Finish();

private:
    struct Piece {
        Paint paint;
        DrawStage stage;
        int pass;
        int order;
        int serial;
        int box = -1;  ///< In m_Boxes.
        Rect bounds;
        Rect opaque;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        uint32_t batch = 0;
    };

    Piece& NewPiece(const Paint& paint, DrawStage stage);
    void TakeTriangles(Piece& piece);

    void DropCovered();
    void AddCover(const Rect& opaque);
    void AddUncovered(const ScreenBox& box, const Rect& part, size_t firstCover);

    void AssignBatches(FramePass& pass, std::span<Piece> pieces);
    uint32_t FindBatch(const Paint& paint, int32_t lowest);
    uint32_t NewBatch(const Paint& paint, int32_t above);
    int32_t AboveAllBatches() const;
    uint32_t PlaceAbove(const Piece& piece, int32_t lowest);
    void GatherIndices();

    Frame m_Frame;
    std::vector<Piece> m_Pieces;
    std::vector<ScreenBox> m_Boxes;
    std::vector<uint32_t> m_Indices;
    uint32_t m_IndicesTaken = 0;
    int m_Order = 0;

    std::vector<Rect> m_Covers;

    /// For each cell of a grid over the screen, the rank of the last batch that paints there.
    std::vector<int32_t> m_TopRank;
    int m_Columns = 0, m_Rows = 0;
    /// For each tile of cells, the highest rank of its cells.
    std::vector<int32_t> m_TileTopRank;
    int m_TileColumns = 0;
};

}  // namespace engine
