/*
 * Cuts, paints and triangulates solids made of flat convex faces. Paint and Cut build a binary
 * tree of planes from the brush or tool and sort the shape's faces through it into parts inside
 * and outside; Cut also sorts the tool's faces through a tree of the solid to get the walls.
 * Triangulate joins the pieces that such division leaves, stitches neighbours' corners into each
 * outline and splits the outlines into indexed triangles. The steps share one tolerance for when
 * points meet, and planes come from the order of a face's corners, not from its stored normal.
 */
#include "tools/content/models/solid.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace content {
namespace {

using engine::Vec3;

/// Points closer than this are the same point.
constexpr float kTolerance = 1e-4f;

/// Below this, the cross product of two edges in a row says that they are in line.
constexpr float kStraight = 1e-7f;

// The normal is worked out from the corners, since the stored one may be shared by the halves of a
// warped quad and fit neither exactly. It has to be declared before the offset, whose initialiser
// reads it. The face needs some area, as a zero vector cannot be normalised.
struct Plane {
    explicit Plane(const Face& face)
        : normal(glm::normalize(AreaVector(face.corners))),
          offset(glm::dot(normal, face.corners[0])) {}

    float Distance(Vec3 point) const {
        // Within the tolerance the result is exactly 0, so Divide and Holds can compare with 0 and
        // agree on which corners lie in the plane. A corner 0.00005 away therefore cuts no sliver
        // off its face.
        const float distance = glm::dot(normal, point) - offset;
        return std::abs(distance) < kTolerance ? 0 : distance;
    }

    /// Adds the parts of a face to the two lists. A face in the plane counts as behind it.
    void Divide(const Face& face, Solid& inFront, Solid& behind) const {
        const auto ahead = [&](Vec3 p) { return Distance(p) > 0; };
        const auto astern = [&](Vec3 p) { return Distance(p) < 0; };
        if (std::ranges::none_of(face.corners, ahead)) return behind.push_back(face);
        if (std::ranges::none_of(face.corners, astern)) return inFront.push_back(face);

        Face front{{}, face.normal, face.coat}, back = front;
        for (size_t i = 0; i < face.corners.size(); ++i) {
            const Vec3 a = face.corners[i], b = face.corners[(i + 1) % face.corners.size()];
            const float da = Distance(a), db = Distance(b);
            // A corner in the plane goes to both halves. The product below is then 0, so no
            // crossing point is added beside it.
            if (da >= 0) front.corners.push_back(a);
            if (da <= 0) back.corners.push_back(a);
            if (da * db < 0) {
                // With distances of 3 and -1 the crossing lies 3 / (3 + 1) = 0.75 of the way from
                // a to b. The back half copies that very point, so the halves meet exactly.
                front.corners.push_back(glm::mix(a, b, da / (da - db)));
                back.corners.push_back(front.corners.back());
            }
        }
        inFront.push_back(std::move(front));
        behind.push_back(std::move(back));
    }

    bool Holds(const Face& face) const {
        return std::ranges::all_of(face.corners, [&](Vec3 p) { return Distance(p) == 0; });
    }

    Vec3 normal;
    float offset;
};

/// The space inside a solid, as a binary tree of its faces' planes.
class Volume {
public:
    // There must be at least one face, as the largest becomes the first divider.
    explicit Volume(const Solid& faces) : Volume(faces, Largest(faces)) {}

    // The divider must be an element of `faces`, because it is recognised by its address. Neither
    // it nor any face in its plane is handed to a child, so the planes run out and the recursion
    // ends, even though faces may be divided on the way down.
    Volume(const Solid& faces, const Face& divider) : m_Plane(divider) {
        Solid inFront, behind;
        for (const Face& face : faces)
            if (&face != &divider && !m_Plane.Holds(face)) m_Plane.Divide(face, inFront, behind);
        if (!inFront.empty()) m_Front = std::make_unique<Volume>(inFront);
        if (!behind.empty()) m_Back = std::make_unique<Volume>(behind);
    }

    /// Adds the parts of a face to the two lists, dividing it no more than it must.
    void Sort(const Face& face, Solid& inside, Solid& outside) const {
        // The parts gather in lists of their own first. If they all land on one side, the
        // undivided face goes there instead, which undoes cuts by planes that made no difference.
        // A face flush with a plane takes the back branch, so one that lies on the volume's
        // surface can count as inside.
        Solid inFront, behind, in, out;
        m_Plane.Divide(face, inFront, behind);
        for (const Face& part : inFront)
            m_Front ? m_Front->Sort(part, in, out) : out.push_back(part);
        for (const Face& part : behind) m_Back ? m_Back->Sort(part, in, out) : in.push_back(part);
        if (in.empty()) return outside.push_back(face);
        if (out.empty()) return inside.push_back(face);
        inside.insert(inside.end(), in.begin(), in.end());
        outside.insert(outside.end(), out.begin(), out.end());
    }

private:
    static const Face& Largest(const Solid& faces) {
        return *std::ranges::max_element(
            faces, {}, [](const Face& face) { return glm::length(AreaVector(face.corners)); });
    }

    Plane m_Plane;
    std::unique_ptr<Volume> m_Front;  ///< None: all in front of the plane is outside.
    std::unique_ptr<Volume> m_Back;   ///< None: all behind the plane is inside.
};

/// A face's corners, and between them every corner of its neighbours that lies on an edge.
std::vector<Vec3> StitchedOutline(const Face& face, std::span<const Vec3> allCorners) {
    std::vector<Vec3> outline;
    for (size_t i = 0; i < face.corners.size(); ++i) {
        const Vec3 from = face.corners[i], to = face.corners[(i + 1) % face.corners.size()];
        const float length = glm::distance(from, to);
        if (length < kTolerance) continue;
        const Vec3 direction = (to - from) / length;
        const auto along = [&](Vec3 p) { return glm::dot(p - from, direction); };
        // An index, because growing the list would invalidate an iterator.
        const auto first = std::ssize(outline);
        for (const Vec3 p : allCorners) {
            const float t = along(p);
            // The start of the edge counts and its end does not, since the next edge begins with
            // it. On an edge of length 2, corners at 0, 0.5 and 2 yield those at 0 and 0.5.
            if (t > -kTolerance && t < length - kTolerance &&
                glm::distance(p, from + direction * t) < kTolerance)
                outline.push_back(p);
        }
        std::ranges::stable_sort(outline.begin() + first, outline.end(), {}, along);
    }
    return outline;
}

/// Three corners for each triangle of a convex outline, some of whose corners may be in line.
std::vector<Vec3> SplitIntoTriangles(std::vector<Vec3> outline) {
    std::vector<Vec3> triangles;
    while (outline.size() >= 3) {
        // Cutting off the corner that best halves the area never leaves a triangle without any.
        const size_t n = outline.size();
        const auto ear = [&](size_t i) {
            return std::array{outline[(i + n - 1) % n], outline[i], outline[(i + 1) % n]};
        };
        // Both lengths compared are twice an area, so the factor cancels out. Take a triangle A,
        // B, C with M halfway from A to B: cutting off M gives an empty triangle and cutting off C
        // leaves one, while cutting off A or B takes exactly half and wins.
        const float half = glm::length(AreaVector(outline)) / 2;
        const auto imbalance = [&](size_t i) {
            return std::abs(glm::length(AreaVector(ear(i))) - half);
        };
        size_t best = 0;
        for (size_t i = 1; i < n; ++i)
            if (imbalance(i) < imbalance(best)) best = i;
        for (const Vec3 corner : ear(best)) triangles.push_back(corner);
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(best));
    }
    return triangles;
}

/// The outline of two neighbouring faces that share the edge from `first`'s corner `k` to the next,
/// if together they are convex. Corners that end up in line are dropped.
std::optional<std::vector<Vec3>> Joined(const Face& first, size_t k, const Face& second, size_t m) {
    const size_t n = first.corners.size(), o = second.corners.size();
    std::vector<Vec3> outline;
    // The shared edge runs from k to k + 1 in `first` and backwards in `second`, so corners m and
    // m + 1 of `second` are in the list already and are skipped. Two equal squares side by side
    // give 4 + 2 = 6 corners; the ends of the shared edge are in line and go, which leaves 4.
    for (size_t i = 1; i <= n; ++i) outline.push_back(first.corners[(k + i) % n]);
    for (size_t i = 2; i < o; ++i) outline.push_back(second.corners[(m + i) % o]);

    const Vec3 normal = glm::normalize(AreaVector(first.corners));
    for (size_t i = 0; i < outline.size() && outline.size() >= 3;) {
        const size_t count = outline.size();
        const Vec3 before = outline[(i + count - 1) % count], after = outline[(i + 1) % count];
        const Vec3 turn = glm::cross(outline[i] - before, after - outline[i]);
        if (glm::dot(turn, normal) < -kStraight) return std::nullopt;
        // After an erasure `i` stays, because the next corner has moved into its place.
        if (glm::length(turn) < kStraight)
            outline.erase(outline.begin() + static_cast<ptrdiff_t>(i));
        else
            ++i;
    }
    if (outline.size() < 3) return std::nullopt;
    return outline;
}

/// Joins neighbouring faces of one colour in one plane wherever together they stay convex. That
/// undoes most of the division that cutting and painting leave, and the triangles that it costs.
void JoinNeighbours(Solid& solid) {
    // Counts in whole tolerances, so that corners which differ by a rounding error usually get the
    // same key: 0.50003 becomes 5000. Where two still round apart, the faces merely stay unjoined.
    const auto snapped = [](Vec3 p) { return glm::ivec3(glm::round(p / kTolerance)); };
    const auto edgeKey = [&](Vec3 from, Vec3 to) {
        const glm::ivec3 a = snapped(from), b = snapped(to);
        return std::array{a.x, a.y, a.z, b.x, b.y, b.z};
    };
    // A face takes part in at most one join per pass, because `edges` holds corner numbers from
    // before the pass and a joined face has new ones. Each join removes a face, so the passes come
    // to an end.
    for (bool joinedAny = true; joinedAny;) {
        joinedAny = false;
        std::map<std::array<int, 6>, std::pair<size_t, size_t>> edges;
        for (size_t f = 0; f < solid.size(); ++f) {
            const std::vector<Vec3>& c = solid[f].corners;
            for (size_t k = 0; k < c.size(); ++k)
                edges[edgeKey(c[k], c[(k + 1) % c.size()])] = {f, k};
        }
        std::vector<uint8_t> touched(solid.size()), gone(solid.size());
        for (size_t f = 0; f < solid.size(); ++f) {
            for (size_t k = 0; !touched[f] && k < solid[f].corners.size(); ++k) {
                const Face& face = solid[f];
                // Neighbours run the same way round and so pass along their common edge in
                // opposite directions. That is why the neighbour is looked up under the reversed
                // edge.
                const auto found = edges.find(
                    edgeKey(face.corners[(k + 1) % face.corners.size()], face.corners[k]));
                if (found == edges.end()) continue;
                const auto [g, m] = found->second;
                const Face& other = solid[g];
                if (g == f || touched[g] || other.coat != face.coat ||
                    glm::distance(other.normal, face.normal) > kTolerance)
                    continue;
                // Equal normals do not suffice: the halves of a warped quad share one but lie in
                // different planes.
                const Plane plane(face);
                if (!plane.Holds(other)) continue;
                if (auto outline = Joined(face, k, other, m)) {
                    solid[f].corners = std::move(*outline);
                    touched[f] = touched[g] = gone[g] = true;
                    joinedAny = true;
                }
            }
        }
        // From the back, so that an erasure does not shift the faces still to be looked at.
        for (size_t f = solid.size(); f-- > 0;)
            if (gone[f]) solid.erase(solid.begin() + static_cast<ptrdiff_t>(f));
    }
}

// The first of several close corners stands for them all, and the stitched outlines take its exact
// position. Half the tolerance is used here so that StitchedOutline, which allows the whole, still
// finds that corner at the ends of each edge.
std::vector<Vec3> DistinctCorners(const Solid& solid) {
    std::vector<Vec3> corners;
    for (const Face& face : solid)
        for (const Vec3 corner : face.corners)
            if (std::ranges::none_of(
                    corners, [&](Vec3 p) { return glm::distance(p, corner) < kTolerance / 2; }))
                corners.push_back(corner);
    return corners;
}

}  // namespace

void Extent::Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

// An empty shape keeps the starting values of 1e9 and -1e9, so its size comes out negative.
Extent ExtentOf(const Shape& shape) {
    Extent extent;
    for (const Solid& solid : shape)
        for (const Face& face : solid)
            for (const Vec3 corner : face.corners) extent.Add(corner);
    return extent;
}

// Adds up a fan of triangles from the first corner. Those that turn the other way subtract, so
// concave outlines work too. A unit square gives two vectors of length 1, so 2 in all; fewer than
// three corners give zero.
Vec3 AreaVector(std::span<const Vec3> corners) {
    Vec3 sum{};
    for (size_t i = 2; i < corners.size(); ++i)
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

void TurnInsideOut(Face& face) {
    std::ranges::reverse(face.corners);
    face.normal = -face.normal;
}

Shape Transformed(Shape shape, const engine::Mat4& matrix) {
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals perpendicular under uneven scaling, and needs a matrix
    // that can be inverted. With x doubled, the normal (0.71, 0.71, 0) becomes (0.45, 0.89, 0),
    // where the matrix itself would give (0.89, 0.45, 0).
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    const bool mirrors = glm::determinant(linear) < 0;
    for (Solid& solid : shape) {
        for (Face& face : solid) {
            for (Vec3& corner : face.corners) corner = matrix * engine::Vec4(corner, 1);
            face.normal = glm::normalize(forNormals * face.normal);
            // The normal already points outwards here, so only the order of the corners, which a
            // mirror image turns round, is reversed.
            if (mirrors) std::ranges::reverse(face.corners);
        }
    }
    return shape;
}

void Append(Shape& shape, const Shape& more) {
    shape.insert(shape.end(), more.begin(), more.end());
}

// `accepts` sees whole faces, before any division. The painted parts take the coat of the brush's
// first face and move behind the solid's other faces.
void Paint(Shape& shape, const Solid& brush, const std::function<bool(const Face&)>& accepts) {
    const Volume volume(brush);
    for (Solid& solid : shape) {
        Solid painted, result;
        for (const Face& face : solid)
            accepts(face) ? volume.Sort(face, painted, result) : result.push_back(face);
        for (Face& face : painted) {
            face.coat = brush.front().coat;
            result.push_back(std::move(face));
        }
        solid = std::move(result);
    }
}

void Cut(Shape& shape, const Solid& tool) {
    const Volume hollow(tool);
    for (Solid& solid : shape) {
        Solid result, removed, walls;
        for (const Face& face : solid) hollow.Sort(face, removed, result);
        // No part of the surface lies in the tool, so the solid keeps its faces undivided.
        if (removed.empty()) continue;
        // This must come before the solid is replaced, as the walls are the parts of the tool's
        // surface within the uncut material. From here on `removed` merely collects the tool's
        // parts outside it, which are dropped.
        const Volume material(solid);
        for (const Face& face : tool) material.Sort(face, walls, removed);
        for (Face& wall : walls) {
            TurnInsideOut(wall);
            result.push_back(std::move(wall));
        }
        solid = std::move(result);
    }
    // A solid that lay wholly inside the tool has lost its faces and gained no walls.
    std::erase_if(shape, [](const Solid& solid) { return solid.empty(); });
}

engine::MeshData Triangulate(const Shape& shape) {
    engine::MeshData mesh;
    for (Solid solid : shape) {
        JoinNeighbours(solid);
        const std::vector<Vec3> corners = DistinctCorners(solid);
        const auto first = std::ssize(mesh.vertices);
        for (const Face& face : solid) {
            const Vec3 normal = face.coat.glows ? Vec3{} : face.normal;
            const uint32_t color = face.coat.color.Packed();
            for (const Vec3 position : SplitIntoTriangles(StitchedOutline(face, corners))) {
                const auto same = std::find_if(mesh.vertices.begin() + first, mesh.vertices.end(),
                                               [&](const engine::MeshVertex& v) {
                                                   return v.position == position &&
                                                          v.normal == normal && v.color == color;
                                               });
                // Taken before the vertex is added: without a match, `same` is the end, whose
                // distance from the start is the new vertex's index. Corners with different
                // normals stay apart, so a cube of one colour gets 24 vertices and 36 indices.
                mesh.indices.push_back(static_cast<uint32_t>(same - mesh.vertices.begin()));
                if (same == mesh.vertices.end())
                    mesh.vertices.push_back(
                        {.position = position, .normal = normal, .color = color});
            }
        }
    }
    return mesh;
}

}  // namespace content
