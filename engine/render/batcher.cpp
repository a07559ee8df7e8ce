/*
 * Gathers a frame's triangles and boxes as pieces and turns them into batches that share paint
 * where the painting order allows it. BeginFrame comes first, then BeginPass before that pass's
 * pieces, and Finish last. Finish sorts the pieces, drops or cuts what large opaque boxes hide,
 * gives each piece a batch, pass by pass, and copies the indices so that those of a batch lie
 * together. Each of these steps needs the result of the one before. A batch's rank decides its
 * place in the finished frame.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace engine {
namespace {

constexpr float kLargeShareOfScreen = 0.015f;
/// A smaller part of a box that is covered costs less to paint than the triangles around it.
constexpr float kCoveredShareWorthCutting = 0.002f;
constexpr size_t kMaxCovers = 12;
constexpr int kCellPixels = 4;
/// The cells of a tile along each side.
constexpr int kTileCells = 8;

/// A batch's rank is its layer times this, plus its number.
constexpr int32_t kRanksPerLayer = 1 << 16;

int32_t NextLayer(int32_t rank) { return (rank / kRanksPerLayer + 1) * kRanksPerLayer; }

bool Encloses(const Rect& outer, const Rect& inner) { return Intersection(outer, inner) == inner; }

}  // namespace

// The corners go (min.x, min.y), (min.x, max.y), (max.x, max.y), (max.x, min.y). Each new one is
// mixed from them by its share of the way across: x = 25 in a box from 0 to 100 gives t.x = 0.25.
// The box must have an area, or this divides by zero.
ScreenBox ScreenBox::Cut(const Rect& part) const {
    const auto at = [&](float x, float y) {
        const Vec2 t = (Vec2(x, y) - pixels.min) / pixels.Size();
        return Mix(Mix(corners[0], corners[3], t.x), Mix(corners[1], corners[2], t.x), t.y);
    };
    return {part,
            {at(part.min.x, part.min.y), at(part.min.x, part.max.y), at(part.max.x, part.max.y),
             at(part.max.x, part.min.y)}};
}

// The Intersection of separate rectangles has its max below its min; unclamped, two negative sides
// would multiply to a positive area.
float AreaOf(const Rect& rect) {
    const Vec2 size = glm::max(rect.Size(), 0.0f);
    return size.x * size.y;
}

Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

// Keeps whole pixels only: 2.5 to 9.5 becomes 3 to 9, while 2.005 to 9.995 still counts as 2 to
// 10.
Rect RoundedIn(const Rect& rect) {
    constexpr float kRoundingError = 0.01f;
    return {glm::ceil(rect.min - kRoundingError), glm::floor(rect.max + kRoundingError)};
}

// `inner` must lie within `outer`. The strips share no area, so nothing blended is painted twice:
// (2, 3) to (6, 8) within (0, 0) to (10, 10) leaves 30 + 20 + 10 + 20 = 100 - 20.
std::array<Rect, 4> Around(const Rect& outer, const Rect& inner) {
    return {Rect{outer.min, {outer.max.x, inner.min.y}},
            Rect{{outer.min.x, inner.max.y}, outer.max},
            Rect{{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
            Rect{{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}};
}

void Batcher::BeginFrame(Vec2 size, int samples) {
    m_Frame.size = size;
    m_Frame.samples = samples;
    m_Frame.passes.clear();
    m_Frame.batches.clear();
    m_Frame.vertices.clear();
    m_Pieces.clear();
    m_Boxes.clear();
    m_Indices.clear();
    m_IndicesTaken = 0;
    m_Order = 0;
}

void Batcher::BeginPass(const FramePass& pass) {
    m_Frame.passes.push_back(pass);
    // Finish relies on a pass's pieces lying together once they are sorted by order.
    BeginOrder();
}

void Batcher::AddQuad(const std::array<FrameVertex, 4>& corners) {
    const auto first = static_cast<uint32_t>(m_Frame.vertices.size());
    for (const FrameVertex& corner : corners) m_Frame.vertices.push_back(corner);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

Rect BoundsOf(std::span<const uint32_t> indices, std::span<const FrameVertex> vertices, Vec2 size) {
    Rect bounds{size, {0, 0}};
    for (const uint32_t index : indices) {
        const Vec4& clip = vertices[index].clip;
        // Behind the eye a projection means nothing, so the piece counts as covering the whole
        // pass.
        if (!(clip.w > 0)) return {{0, 0}, size};
        const Vec2 pixel = ToPixels(clip, size);
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }
    return bounds;
}

void Batcher::AddTriangles(std::span<const uint32_t> indices, uint32_t first) {
    const size_t start = m_Indices.size();
    m_Indices.resize(start + indices.size());
    for (size_t i = 0; i < indices.size(); ++i) m_Indices[start + i] = first + indices[i];
}

void Batcher::EndPiece(const Paint& paint, DrawStage stage) {
    const auto indices = std::span(m_Indices).subspan(m_IndicesTaken);
    EndPiece(paint, stage, BoundsOf(indices, m_Frame.vertices, m_Frame.passes.back().size));
}

void Batcher::EndPiece(const Paint& paint, DrawStage stage, const Rect& bounds) {
    if (m_IndicesTaken == m_Indices.size()) return;
    Piece& piece = NewPiece(paint, stage);
    TakeTriangles(piece);
    piece.bounds = Intersection(piece.bounds, bounds);
}

void Batcher::AddBox(const ScreenBox& box, const Paint& paint, const Rect& opaque) {
    // Its triangles wait for DropCovered, when what is painted over it is known.
    Piece& piece = NewPiece(paint, DrawStage::Blended);
    piece.box = static_cast<int>(m_Boxes.size());
    piece.opaque = Intersection(piece.bounds, RoundedIn(opaque));
    piece.bounds = Intersection(piece.bounds, box.pixels);
    m_Boxes.push_back(box);
}

bool Batcher::IsLarge(const Rect& pixels) const {
    return AreaOf(pixels) >= kLargeShareOfScreen * m_Frame.size.x * m_Frame.size.y;
}

Batcher::Piece& Batcher::NewPiece(const Paint& paint, DrawStage stage) {
    return m_Pieces.emplace_back(Piece{.paint = paint,
                                       .stage = stage,
                                       .pass = static_cast<int>(m_Frame.passes.size()) - 1,
                                       .order = m_Order,
                                       .serial = static_cast<int>(m_Pieces.size()),
                                       .bounds = {{0, 0}, m_Frame.passes.back().size}});
}

// Takes all indices added since the last call, so a piece must be ended before the triangles of
// another are added.
void Batcher::TakeTriangles(Piece& piece) {
    piece.firstIndex = m_IndicesTaken;
    m_IndicesTaken = static_cast<uint32_t>(m_Indices.size());
    piece.indexCount = m_IndicesTaken - piece.firstIndex;
}

const Frame& Batcher::Finish() {
    // This sort is not stable; the serial keeps pieces of equal order and stage as they were
    // added.
    std::ranges::sort(m_Pieces, {},
                      [](const Piece& p) { return std::tuple(p.order, p.stage, p.serial); });
    DropCovered();
    auto first = m_Pieces.begin();
    for (int pass = 0; pass < std::ssize(m_Frame.passes); ++pass) {
        const auto last =
            std::find_if(first, m_Pieces.end(), [&](const Piece& p) { return p.pass != pass; });
        AssignBatches(m_Frame.passes[pass], {first, last});
        first = last;
    }
    GatherIndices();
    // Comes last, since pieces name their batches by position until here. Each pass ranks above
    // the one before, so its batches stay together from firstBatch on.
    std::ranges::sort(m_Frame.batches, {}, &FrameBatch::rank);
    return m_Frame;
}

// Goes from the last painted piece to the first, so m_Covers holds only what is painted later. A
// piece is dropped when a single cover encloses it; a box is also cut around the covers. A pass
// with a target or a screen material neither uses covers nor leaves any.
void Batcher::DropCovered() {
    m_Covers.clear();
    for (auto piece = m_Pieces.rbegin(); piece != m_Pieces.rend(); ++piece) {
        const FramePass& pass = m_Frame.passes[piece->pass];
        const bool onScreen = !pass.target && !pass.screenMaterial;
        if (!onScreen) m_Covers.clear();

        const auto hides = [&](const Rect& cover) { return Encloses(cover, piece->bounds); };
        if (!(AreaOf(piece->bounds) > 0) || std::ranges::any_of(m_Covers, hides)) {
            piece->indexCount = 0;
        } else if (piece->box >= 0) {
            AddUncovered(m_Boxes[piece->box], piece->bounds, 0);
            TakeTriangles(*piece);
            // Comes after its own triangles, or the box would hide itself.
            if (onScreen && IsLarge(piece->opaque)) AddCover(piece->opaque);
        }
    }
    std::erase_if(m_Pieces, [](const Piece& piece) { return piece.indexCount == 0; });
}

// The largest hide the most.
void Batcher::AddCover(const Rect& opaque) {
    if (m_Covers.size() < kMaxCovers) return m_Covers.push_back(opaque);
    Rect& smallest = *std::ranges::min_element(m_Covers, {}, AreaOf);
    if (AreaOf(smallest) < AreaOf(opaque)) smallest = opaque;
}

// Cuts `part` around the first cover that is worth it and passes the four strips on to the later
// covers; what no cover cuts becomes a quad. In a frame of 1920 by 1080 an overlap under 4147
// pixels is not cut out, unless it is the whole part, which then leaves only empty strips.
void Batcher::AddUncovered(const ScreenBox& box, const Rect& part, size_t firstCover) {
    if (AreaOf(part) == 0) return;
    const float leastCut = kCoveredShareWorthCutting * m_Frame.size.x * m_Frame.size.y;
    for (size_t i = firstCover; i < m_Covers.size(); ++i) {
        const Rect covered = Intersection(part, m_Covers[i]);
        if (covered != part && !(AreaOf(covered) >= leastCut)) continue;
        for (const Rect& rest : Around(part, covered)) AddUncovered(box, rest, i + 1);
        return;
    }
    AddQuad(box.Cut(part).corners);
}

void Batcher::AssignBatches(FramePass& pass, std::span<Piece> pieces) {
    const auto batchCount = [&] { return static_cast<uint32_t>(m_Frame.batches.size()); };
    pass.firstBatch = batchCount();
    // One cell more than fits, for a piece that ends on the edge: at 1920 pixels, 1920 / 4 = 480
    // is the 481st column.
    m_Columns = static_cast<int>(pass.size.x) / kCellPixels + 1;
    m_Rows = static_cast<int>(pass.size.y) / kCellPixels + 1;
    m_TopRank.assign(static_cast<size_t>(m_Columns) * m_Rows, 0);
    m_TileColumns = (m_Columns + kTileCells - 1) / kTileCells;
    m_TileTopRank.assign(
        static_cast<size_t>(m_TileColumns) * ((m_Rows + kTileCells - 1) / kTileCells), 0);

    int32_t lowest = AboveAllBatches();  // No piece may join a batch of a lower rank.
    const Piece* previous = nullptr;
    const Piece* lastSolid = nullptr;
    bool paintedOver = false;
    for (Piece& piece : pieces) {
        const bool blended = piece.stage == DrawStage::Blended;
        // Blended pieces may join batches across orders, as PlaceAbove keeps overlapping ones in
        // sequence; the others start afresh with each order.
        if (previous &&
            (previous->stage != piece.stage || (!blended && previous->order != piece.order))) {
            lowest = AboveAllBatches();
        }
        // A canvas hides the solids behind it, so they must not hide those in front of it.
        if (piece.paint.depth == DepthUse::None) {
            paintedOver = lastSolid != nullptr;
        } else if (paintedOver && piece.order != lastSolid->order) {
            FrameBatch& clearing = m_Frame.batches[NewBatch(piece.paint, AboveAllBatches())];
            clearing.clearsDepth = true;
            lowest = clearing.rank;
            lastSolid = nullptr;
            paintedOver = false;
        }
        if (piece.paint.depth == DepthUse::Write) lastSolid = &piece;

        piece.batch = blended ? PlaceAbove(piece, lowest) : FindBatch(piece.paint, lowest);
        m_Frame.batches[piece.batch].indexCount += piece.indexCount;
        previous = &piece;
    }
    pass.batchCount = batchCount() - pass.firstBatch;
}

uint32_t Batcher::FindBatch(const Paint& paint, int32_t lowest) {
    const FrameBatch* found = nullptr;
    for (const FrameBatch& batch : m_Frame.batches)
        if (batch.rank >= lowest && (!found || batch.rank < found->rank) && batch.paint == paint)
            found = &batch;
    return found ? static_cast<uint32_t>(found - m_Frame.batches.data()) : NewBatch(paint, lowest);
}

// It goes in as early as it may, so that what lies on it can still join the batches after it.
uint32_t Batcher::NewBatch(const Paint& paint, int32_t above) {
    // With `above` in layer 1, batch 7 gets 2 * 65536 + 7 = 131079. The number keeps ranks within
    // a layer distinct, as long as there are fewer than 65536 batches.
    const auto batch = static_cast<int32_t>(m_Frame.batches.size());
    m_Frame.batches.push_back({.paint = paint, .rank = NextLayer(above) + batch});
    return batch;
}

int32_t Batcher::AboveAllBatches() const {
    int32_t top = 0;
    for (const FrameBatch& batch : m_Frame.batches) top = std::max(top, batch.rank);
    return NextLayer(top);
}

// Finds the highest rank under the piece and takes a batch of that rank or above. The same batch
// will do, as GatherIndices keeps its pieces in their order. Bounds must lie within the pass,
// which NewPiece sees to, or the cells would fall outside the grid.
uint32_t Batcher::PlaceAbove(const Piece& piece, int32_t lowest) {
    const glm::ivec2 first(piece.bounds.min / float{kCellPixels});
    const glm::ivec2 last(piece.bounds.max / float{kCellPixels});
    const auto row = [&](int y, int from, int to) {
        return std::span(m_TopRank).subspan(y * m_Columns + from, to - from + 1);
    };
    const auto tile = [&](int x, int y) -> int32_t& {
        return m_TileTopRank[(y / kTileCells) * m_TileColumns + x / kTileCells];
    };
    // A tile's rank bounds those of its cells, so most tiles are settled without reading them.
    int32_t top = lowest;
    for (int y = first.y; y <= last.y; y = (y / kTileCells + 1) * kTileCells) {
        const int lastY = std::min(last.y, (y / kTileCells + 1) * kTileCells - 1);
        for (int x = first.x; x <= last.x; x = (x / kTileCells + 1) * kTileCells) {
            if (tile(x, y) <= top) continue;
            const int lastX = std::min(last.x, (x / kTileCells + 1) * kTileCells - 1);
            for (int cellY = y; cellY <= lastY; ++cellY)
                for (const int32_t below : row(cellY, x, lastX)) top = std::max(top, below);
        }
    }
    const uint32_t batch = FindBatch(piece.paint, top);
    // No lower than any cell under it, so the tiles' ranks stay the highest of their cells.
    const int32_t rank = m_Frame.batches[batch].rank;
    for (int y = first.y; y <= last.y; ++y) std::ranges::fill(row(y, first.x, last.x), rank);
    // A tile also has cells outside the piece, so its rank may only rise.
    for (int y = first.y; y <= last.y; y = (y / kTileCells + 1) * kTileCells)
        for (int x = first.x; x <= last.x; x = (x / kTileCells + 1) * kTileCells)
            tile(x, y) = std::max(tile(x, y), rank);
    return batch;
}

void Batcher::GatherIndices() {
    uint32_t total = 0;
    // Counts of 6, 12 and 3 give starts of 0, 6 and 18. The counts restart at zero to serve as
    // write positions below, and end at their old values.
    for (FrameBatch& batch : m_Frame.batches) {
        batch.firstIndex = total;
        total += std::exchange(batch.indexCount, 0);
    }
    m_Frame.indices.reserve(m_Indices.capacity());
    m_Frame.indices.resize(total);
    for (const Piece& piece : m_Pieces) {
        FrameBatch& batch = m_Frame.batches[piece.batch];
        std::copy_n(&m_Indices[piece.firstIndex], piece.indexCount,
                    &m_Frame.indices[batch.firstIndex + batch.indexCount]);
        batch.indexCount += piece.indexCount;
    }
}

}  // namespace engine
