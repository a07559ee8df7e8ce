/*
 * Keeps a node's rectangle in step with the rectangle around it. Place() is the centre: it takes
 * up any outside move of the node, puts the node at its anchor, works out the size and, if that
 * changed, goes on to the rectangles below. Setters store their value and then call it. Revisions
 * tell a layout on the same or the surrounding rectangle that sizes have changed.
 */
#include "engine/canvas/layout/layout_rect.h"

#include "engine/base/text.h"

namespace engine {
namespace {

// Stretching names are tried first. Any name of an Alignment then gives a single point as both
// ends, so nothing stretches.
std::optional<Anchor> AnchorNamed(std::string_view name) {
    const std::pair<std::string_view, Anchor> stretching[] = {
        {"stretch", Anchor::Whole()},         {"stretchX", {{0, 0.5f}, {1, 0.5f}}},
        {"stretchY", {{0.5f, 0}, {0.5f, 1}}}, {"stretchTop", {{0, 1}, {1, 1}}},
        {"stretchBottom", {{0, 0}, {1, 0}}},  {"stretchLeft", {{0, 0}, {0, 1}}},
        {"stretchRight", {{1, 0}, {1, 1}}}};
    for (const auto& [known, anchor] : stretching)
        if (EqualsIgnoreCase(name, known)) return anchor;
    if (const auto point = Alignment::Named(name)) return Anchor{*point, *point};
    return std::nullopt;
}

}  // namespace

void Codec<Anchor>::Read(Anchor& into, const Value& value, ReadContext& context) {
    const auto* list = value.If<Value::List>();
    const auto* name = value.If<std::string>();
    // Two numbers are a point; a list of any other length is read as four sides.
    if (list && list->size() == 2) {
        ReadValue(into.min, value, context);
        into.max = into.min;
    } else if (list) {
        Vec4 sides{};
        ReadValue(sides, value, context);
        into = {{sides.x, sides.y}, {sides.z, sides.w}};
    } else if (const auto named = name ? AnchorNamed(*name) : std::nullopt) {
        into = *named;
    } else {
        detail::Mismatch(value, context, "an anchor such as top, bottomLeft, stretch or [x, y]");
    }
}

// The name is not kept: a point at [0, 1] is written as [0, 1, 0, 1].
Value Codec<Anchor>::Write(const Anchor& from) { return WriteValue(Vec4(from.min, from.max)); }

void LayoutRect::Describe(TypeBuilder<LayoutRect>& type) {
    type.Add("anchor", &LayoutRect::m_Anchor)
        .Add("pivot", &LayoutRect::m_Pivot)
        .Add("at", &LayoutRect::m_At)
        .Add("size", &LayoutRect::m_ExtraSize)
        .Add("inset", &LayoutRect::m_Inset)
        .Add("placedAt", &LayoutRect::m_PlacedAt);  // Described so that copies carry it.
}

ENGINE_TYPE(LayoutRect, Component);

LayoutRect& LayoutRect::Of(Node& node) {
    if (auto* own = node.Get<LayoutRect>()) return *own;
    auto filling = std::make_unique<LayoutRect>();
    // Set before the component joins the node, so that its first placing already fills the parent.
    filling->m_Anchor = Anchor::Whole();
    return static_cast<LayoutRect&>(node.Add(std::move(filling)));
}

Vec2 LayoutRect::AnchoredPosition() const { return m_At + Drift(); }

void LayoutRect::SetAnchoredPosition(Vec2 position) {
    // Forgets any move made since the last placing; otherwise Place would add that drift to the
    // new position.
    m_PlacedAt = GetTransform().LocalPosition();
    m_At = position;
    Place();
}

Vec2 LayoutRect::Size() const {
    if (m_Size) return *m_Size;
    // Before the first placing there is no stored size, so it is worked out without storing it.
    return glm::max(AnchorBox(Outer()).Size() + m_ExtraSize, Vec2(0));
}

// With an anchor that spans 300, a size of 280 is stored as an extra size of -20.
void LayoutRect::SetSize(Vec2 size) { SetExtraSize(size - AnchorBox(Outer()).Size()); }

void LayoutRect::SetExtraSize(Vec2 size) {
    m_ExtraSize = size;
    Place();
}

void LayoutRect::SetAnchor(const Anchor& anchor) {
    m_Anchor = anchor;
    Place();
}

void LayoutRect::SetPivot(Vec2 pivot) {
    m_Pivot = pivot;
    m_Size.reset();  // The children move although the size stays.
    Place();
}

void LayoutRect::Stretch() {
    m_Anchor = Anchor::Whole();
    m_ExtraSize = {};
    m_Inset = {};
    SetAnchoredPosition({});
}

void LayoutRect::MoveCornerTo(Vec2 point) {
    if (!m_Size) Place();
    // With size 100 by 40 and a centred pivot, the bounds start at (-50, -20), so a corner at (0,
    // 0) puts the node at (50, 20). The move counts as drift, which the next Place adds to m_At,
    // so it lasts.
    GetTransform().SetLocalPosition({point - Bounds().min, GetTransform().LocalPosition().z});
}

std::optional<Vec2> LayoutRect::Intersect(const Ray& ray) const {
    const Mat4& toWorld = GetTransform().Matrix();
    const Vec3 right = toWorld[0], up = toWorld[1], origin = toWorld[3];
    const Vec3 normal = glm::cross(right, up);
    const float approach = glm::dot(ray.direction, normal);
    // Zero when the ray runs along the plane, and also when a scale of zero leaves no normal.
    if (approach == 0) return std::nullopt;
    const Vec3 offset = ray.At(glm::dot(origin - ray.origin, normal) / approach) - origin;
    // Solves offset = x * right + y * up, which holds for scaled and skewed axes too. With right
    // (2, 0, 0), up (0, 2, 0) and offset (6, 2, 0), x is 48 / 16 = 3.
    return Vec2(glm::dot(glm::cross(offset, up), normal),
                glm::dot(glm::cross(right, offset), normal)) /
           glm::dot(normal, normal);
}

bool LayoutRect::Contains(const Ray& ray) const {
    const std::optional<Vec2> point = Intersect(ray);
    return point && Bounds().Contains(*point);
}

void LayoutRect::Impose(std::optional<Vec2> size) {
    if (size == m_ImposedSize) return;
    // Drift is ignored while a size is imposed, so moves from that time must not end up in m_At
    // afterwards.
    if (m_ImposedSize) m_PlacedAt = GetTransform().LocalPosition();
    m_ImposedSize = size;
    Place();
}

void LayoutRect::PlaceAll(Node& node) {
    // Stops at the first rectangle on each branch, since its own Place carries on from there if
    // needed.
    if (auto* rect = node.Get<LayoutRect>()) return rect->Place();
    for (const auto& child : node.Children()) PlaceAll(*child);
}

void LayoutRect::OnParentChanged(bool keptWorldPlacement) {
    if (keptWorldPlacement) {
        const Rect box = AnchorBox(Outer());
        m_PlacedAt = GetTransform().LocalPosition();
        // The reverse of the sum in Place: with the anchor point at 200 and the node at 250, m_At
        // becomes 50, and the Place below leaves the node where it is.
        m_At = m_PlacedAt - (box.min + box.Size() * Pivot());
    }
    Place();
}

Vec2 LayoutRect::Drift() const {
    return m_ImposedSize ? Vec2{} : Vec2(GetTransform().LocalPosition()) - m_PlacedAt;
}

LayoutRect* LayoutRect::Outer() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->GetInParents<LayoutRect>() : nullptr;
}

Rect LayoutRect::AnchorBox(const LayoutRect* outer) const {
    // Without an outer rectangle the box is empty, and the size is the extra size alone.
    if (!outer) return {};
    const Rect whole = outer->Bounds();
    const Vec2 stretches = glm::notEqual(m_Anchor.min, m_Anchor.max);
    // The inset counts only on axes where the anchor has a span. In a parent from -200 to 200, a
    // full span with insets 10 and 20 runs from -190 to 180.
    return {whole.min + whole.Size() * m_Anchor.min + Vec2(m_Inset.x, m_Inset.y) * stretches,
            whole.min + whole.Size() * m_Anchor.max - Vec2(m_Inset.z, m_Inset.w) * stretches};
}

void LayoutRect::Place() {
    LayoutRect* outer = Outer();
    const Rect box = AnchorBox(outer);
    if (!m_ImposedSize) {
        // Must come before m_PlacedAt is overwritten, or the move would be lost.
        m_At += Drift();
        m_PlacedAt = box.min + box.Size() * Pivot() + m_At;
        GetTransform().SetLocalPosition({m_PlacedAt, GetTransform().LocalPosition().z});
    }

    const Vec2 size = m_ImposedSize.value_or(glm::max(box.Size() + m_ExtraSize, Vec2(0)));
    // Children depend on the size and pivot but not on the position, which their transforms
    // inherit, so a mere move ends here. The new size is stored before they are placed, because
    // they read it through Bounds().
    if (std::exchange(m_Size, size) == size) return;
    ++m_Revision;
    if (outer) ++outer->m_Revision;
    for (const auto& child : GetNode().Children()) PlaceAll(*child);
}

}  // namespace engine
