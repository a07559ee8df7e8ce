/*
 * Builds a piece's meshes by sweeping lines of the road's cross-section along it. Slices cuts the
 * piece into stretches between two spots, AddBand carries a line from one spot to the other, and
 * AddQuad stores the face with its colour. Offsets in the cross-section are measured from the
 * middle of the road, x to the right and y up, with the driving surface at 0.
 */
#include "tools/content/tracks/slab.h"

#include "engine/base/color.h"

using namespace engine;

namespace content::tracks {
namespace {

constexpr float kStripeLength = 1.5f;
constexpr float kSolidStep = 2.5f;
constexpr float kDeckHeight = 3.3f;
constexpr float kKerbWidth = 0.5f;
constexpr float kDashWidth = 0.24f;
constexpr float kBarrierWidth = 0.4f, kBarrierHeight = 0.8f;

// Factors on the materials' colours. The road is lighter where the finger should be down.
constexpr Color kPlain = Color::Hex(0xffffff);
constexpr Color kStraightTop = Color::Hex(0xd6d6de);
constexpr Color kWarning = Color::Hex(0xff5468);
constexpr Color kDash = Color::Hex(0xc4cbff);

/// The road between two cuts across it.
struct Slice {
    Spot from, to;
    bool onArc = false;
    // Counts from 0 in each section, so stripes and dashes start afresh where the arc begins and
    // ends.
    int index = 0;
};

/// Cuts a piece about every `step` units, and always where its arc begins and ends. A level
/// straight stays whole unless it `isStriped`.
std::vector<Slice> Slices(const PieceShape& piece, float step, bool isStriped) {
    const float limits[] = {-piece.behind, piece.leadIn, piece.leadIn + piece.ArcLength(),
                            piece.Length()};
    std::vector<Slice> slices;
    for (int section = 0; section < 3; ++section) {
        const float begin = limits[section], length = limits[section + 1] - begin;
        // Skips, for one, the arc of a straight, whose length is 0.
        if (length <= 0) continue;
        const bool onArc = section == 1;
        const bool isCut = onArc || isStriped || !piece.height.keys.empty();
        // A length of 10 at a step of 1.5 gives 6.7, so 7 equal slices; a short section still gets
        // one.
        const int count = isCut ? std::max<int>(std::lround(length / step), 1) : 1;
        for (int i = 0; i < count; ++i) {
            // The end of one slice is worked out just as the beginning of the next, so they meet
            // without a gap.
            slices.push_back({piece.At(begin + length * i / count),
                              piece.At(begin + length * (i + 1) / count), onArc, i});
        }
    }
    return slices;
}

Vec3 Beside(const Spot& spot, Vec2 offset) {
    return spot.position + spot.Right() * offset.x + kUp * offset.y;
}

/// The corners run clockwise.
void AddQuad(MeshData& mesh, const std::array<Vec3, 4>& corners, Color color) {
    // The diagonals give one normal for the whole face, even when its corners do not lie in a
    // plane, as on a climbing arc.
    const Vec3 normal = Normalized(glm::cross(corners[2] - corners[0], corners[3] - corners[1]));
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec3 corner : corners) mesh.vertices.push_back({corner, normal, {}, color.Packed()});
    for (const uint32_t i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + i);
}

/// Sweeps a line of the cross-section along a slice. One from left to right faces up.
void AddBand(MeshData& mesh, const Slice& slice, Vec2 a, Vec2 b, Color color = kPlain) {
    AddQuad(
        mesh,
        {Beside(slice.from, a), Beside(slice.to, a), Beside(slice.to, b), Beside(slice.from, b)},
        color);
}

// The left side runs upwards and the right one downwards, which makes both face outwards. The
// underside gets no face.
void AddSides(MeshData& mesh, const Slice& slice, Vec2 min, Vec2 max, Color color = kPlain) {
    AddBand(mesh, slice, min, {min.x, max.y}, color);
    AddBand(mesh, slice, max, {max.x, min.y}, color);
}

// Must be called before the part's first index is added. The first part begins at 0 and needs no
// call.
void BeginPart(MeshData& mesh) {
    mesh.partStarts.push_back(static_cast<uint32_t>(mesh.indices.size()));
}

/// A bridge's deck goes with the sides: as ground it would show the shadows of the cars below it.
bool IsDeck(const Slice& slice) { return !slice.onArc && slice.from.position.y > kDeckHeight; }

// Slices 1, 5, 9 and so on of a straight: one with a dash, then three without.
bool HasDash(const Slice& slice) { return !slice.onArc && slice.index % 4 == 1; }

}  // namespace

// The mesh has three parts, in this order: the ground, the sides with a bridge's deck, and the
// markings with the kerbs.
MeshData RoadMesh(const Course& course, const PieceShape& piece) {
    const std::vector<Slice> slices = Slices(piece, kStripeLength, true);
    const float edge = course.width / 2, kerb = edge - kKerbWidth, dash = kDashWidth / 2;
    const Vec2 min{-edge, -course.thickness}, max{edge, 0};
    MeshData mesh;

    // Leaves out the kerbs, and the middle where a dash lies, because the markings fill those
    // strips at the same height and the faces would coincide.
    const auto addTop = [&](const Slice& slice, Color color) {
        AddBand(mesh, slice, {-kerb, 0}, {-dash, 0}, color);
        AddBand(mesh, slice, {dash, 0}, {kerb, 0}, color);
        if (!HasDash(slice)) AddBand(mesh, slice, {-dash, 0}, {dash, 0}, color);
    };
    for (const Slice& slice : slices)
        if (!IsDeck(slice)) addTop(slice, slice.onArc ? kPlain : kStraightTop);

    BeginPart(mesh);
    for (const Slice& slice : slices) {
        AddSides(mesh, slice, min, max);
        if (IsDeck(slice)) addTop(slice, kPlain);
    }
    // Closes the rear of a piece that has road before its origin. front needs a slice, so the
    // piece must have some length.
    if (const Spot& end = slices.front().from; piece.behind > 0) {
        AddQuad(mesh,
                {Beside(end, min), Beside(end, {min.x, 0}), Beside(end, max),
                 Beside(end, {max.x, min.y})},
                kPlain);
    }

    BeginPart(mesh);
    for (const Slice& slice : slices) {
        const Color color = slice.onArc && slice.index % 2 == 0 ? kWarning : kPlain;
        AddBand(mesh, slice, {-edge, 0}, {-kerb, 0}, color);
        AddBand(mesh, slice, {kerb, 0}, {edge, 0}, color);
        if (HasDash(slice)) AddBand(mesh, slice, {-dash, 0}, {dash, 0}, kDash);
    }
    return mesh;
}

MeshData SolidMesh(const Course& course, const PieceShape& piece) {
    const float edge = course.width / 2;
    MeshData mesh;
    for (const Slice& slice : Slices(piece, kSolidStep, false)) {
        AddBand(mesh, slice, {-edge, 0}, {edge, 0});
        AddSides(mesh, slice, {-edge, -course.thickness}, {edge, 0});
    }
    return mesh;
}

MeshData BarrierMesh(const Course& course, const PieceShape& piece) {
    MeshData mesh;
    // The same step as in RoadMesh cuts the arc alike, so the warning stripes line up with those
    // of the kerbs.
    for (const Slice& slice : Slices(piece, kStripeLength, false)) {
        const Color color = slice.onArc && slice.index % 2 == 0 ? kWarning : kPlain;
        // The walls stand just outside the road: when it is 8 wide, they reach from -4.4 to -4 and
        // from 4 to 4.4.
        for (const float left : {-course.width / 2 - kBarrierWidth, course.width / 2}) {
            const Vec2 min{left, -course.thickness}, max{left + kBarrierWidth, kBarrierHeight};
            AddBand(mesh, slice, {min.x, max.y}, max, color);
            AddSides(mesh, slice, min, max, color);
        }
    }
    return mesh;
}

}  // namespace content::tracks
