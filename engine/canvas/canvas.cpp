/*
 * Gathers the graphics below a canvas into a flat, ordered list, draws them with the effects of
 * their branches, and keeps the outermost canvas fitted to its camera's view or to the screen.
 * Survey rebuilds the lists when the tree or a sorting override has changed; Graphics,
 * InnerCanvases and Draw call it first, and Hits reaches it through Graphics. Each effect becomes
 * a Branch that points to the one around it, so Draw can hand paint inward while Hits asks
 * outward. Placement and camera come from the outermost canvas, the sorting order from the one
 * that paints.
 */
#include "engine/canvas/canvas.h"

#include <array>

#include "engine/base/screen.h"
#include "engine/canvas/layout/layout.h"

namespace engine {
namespace {

// Scratch meshes that all canvases share. A result of Clip may lie in one of them and is
// overwritten by a later call, so it must be used at once.
QuadMesh& clipped = EngineStatic<QuadMesh>();
QuadMesh& spare = EngineStatic<QuadMesh>();

/// How far a graphic's quads may reach out of its rectangle, as a text's shadow does.
constexpr float kOverhang = 100;

Canvas* CanvasOn(const Node& node) {
    for (const auto& component : node.Components())
        if (auto* canvas = dynamic_cast<Canvas*>(component.get()); canvas && !canvas->IsDestroyed())
            return canvas;
    return nullptr;
}

/// The four sides of a clip, as QuadMesh::Clip takes them, in the space of a graphic.
std::array<Vec3, 4> ClipSides(const BranchPaint& paint, const Mat4& toWorld) {
    // Each side is (a, b, c), whose dot product with a graphic's point (x, y, 1) tells how far
    // inside that edge the point lies. Unscaled and unturned, an origin at 30 and a clip from 10
    // give (1, 0, 20): the point at x = -20 is on the edge and yields 0.
    const Vec2 x = paint.OnCanvas(toWorld[0]), y = paint.OnCanvas(toWorld[1]);
    const Vec2 origin = paint.OnCanvas(toWorld[3]);
    const Rect& clip = *paint.clip;
    return {Vec3(x.x, y.x, origin.x - clip.min.x), -Vec3(x.x, y.x, origin.x - clip.max.x),
            Vec3(x.y, y.y, origin.y - clip.min.y), -Vec3(x.y, y.y, origin.y - clip.max.y)};
}

/// Null when it is wholly cut off. The rows that a list has scrolled away are never built.
const QuadMesh* Clip(Graphic& graphic, const BranchPaint& paint, const Mat4& toWorld) {
    const Rect bounds = graphic.GetRect().Bounds();
    const Vec3 center(bounds.Center(), 1);
    const Vec2 reach = bounds.Size() / 2.0f + kOverhang;
    const auto sides = ClipSides(paint, toWorld);
    // A graphic 100 wide reaches 50 + 100 = 150 from its center. With the center 160 outside a
    // side it is dropped here, before Quads() is called; at 140 outside it goes on to be cut.
    for (const Vec3& side : sides)
        if (glm::dot(side, center) < -glm::dot(glm::abs(Vec2(side)), reach)) return nullptr;

    const QuadMesh* quads = &graphic.Quads();
    for (const Vec3& side : sides) {
        if (glm::dot(side, center) >= glm::dot(glm::abs(Vec2(side)), reach)) continue;
        // The quads may be the result of the side before, so the cut goes into the other mesh;
        // clearing the one being read would lose them.
        QuadMesh& cut = quads == &clipped ? spare : clipped;
        cut.Clear();
        cut.AddClipped(*quads, side);
        quads = &cut;
    }
    return quads;
}

void PaintGraphic(Graphic& graphic, const BranchPaint& paint, DrawList& list) {
    const Color tint = paint.tint * graphic.Tint();
    if (tint.a <= 0) return;
    Mat4 toWorld = graphic.GetTransform().Matrix();
    // The warp acts on world positions, so it is multiplied from the left. Clipping then sees the
    // warped shape.
    if (paint.warp) toWorld = *paint.warp * toWorld;
    const QuadMesh* quads = paint.clip ? Clip(graphic, paint, toWorld) : &graphic.Quads();
    if (!quads) return;
    quads->ForEachRun([&](const Texture* texture, std::span<const FlatVertex> vertices) {
        list.AddQuads(texture, vertices, toWorld, tint);
    });
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Add("camera", &Canvas::m_Camera)
        .Add("distance", &Canvas::distance)
        .Add("overrideSorting", &Canvas::overrideSorting);
}

ENGINE_TYPE(Canvas, Renderer);
ENGINE_TYPE(CanvasScaler, Component, reference);

Canvas* Canvas::Around(const Node& node) {
    Canvas* own = CanvasOn(node);
    return own || !node.Parent() ? own : Around(*node.Parent());
}

Canvas* Canvas::Outer() const {
    // The search is repeated only after the version of the tree has moved on. It starts at the
    // parent, or a canvas would find itself.
    if (std::exchange(m_OuterFoundAt, Node::StructureVersion()) != Node::StructureVersion())
        m_Outer = GetNode().Parent() ? Around(*GetNode().Parent()) : nullptr;
    return m_Outer;
}

const Canvas& Canvas::Outermost() const { return Outer() ? Outer()->Outermost() : *this; }

Canvas& Canvas::Painter() { return overrideSorting || !Outer() ? *this : Outer()->Painter(); }

void Canvas::SetCamera(Camera* camera) {
    m_Camera = camera;
    Fit();
}

bool Canvas::IsShown() const {
    if (!IsRunning()) return false;
    if (Outer()) return Outer()->IsShown();
    // Without a camera the canvas lies over the screen and is shown, but a reference that has
    // expired hides it instead of turning it into a screen canvas.
    return m_Camera ? m_Camera->IsRunning() : !m_Camera.Expired();
}

bool Canvas::ShowsIn(const Camera* camera) const {
    // A canvas that another one paints answers false, so its graphics are not drawn twice.
    return (overrideSorting || !Outer()) && camera == GetCamera() && IsShown();
}

int Canvas::Order() const { return overrideSorting || !Outer() ? sortingOrder : Outer()->Order(); }

int Canvas::ExecutionOrder() const { return SelfSizing::kExecutionOrder - 1; }

// Placement

// A form's own canvas is outermost for a moment, between its making and its move into a group. It
// has no camera, and must not be fitted to the screen meanwhile.
void Canvas::OnCreate() {
    if (m_Camera) Fit();
}

void Canvas::OnParentChanged(bool) {
    if (Outer()) Fit();
}

void CanvasScaler::OnEnable() {
    if (Canvas* canvas = CanvasOn(GetNode())) canvas->Fit();
}

void Canvas::Fit() {
    if (Outer()) {
        // A scale of 0 marks a canvas that is not fitted, so the imposed size is lifted just once
        // after it has come to lie inside another.
        if (std::exchange(m_Fitted, {}).scale != 0) LayoutRect::Of(GetNode()).Impose(std::nullopt);
        return;
    }

    // At least one pixel each way, since the size ends up as a divisor below.
    const Vec2 screen = glm::max(Screen::Size(), Vec2(1));
    const auto* scaler = GetNode().Get<CanvasScaler>();
    const Vec2 ratio = scaler && scaler->IsEnabled() ? screen / scaler->reference : Vec2(1);
    // The smaller ratio keeps both directions at or above the reference. A screen of 1080 by 2400
    // with a reference of 720 by 1280 gives 1.5 and 1.875, hence 1.5 and a canvas of 720 by 1600
    // units.
    const float pixelsPerUnit = std::min(ratio.x, ratio.y);

    Transform& transform = GetTransform();
    Fitting fitting{screen / pixelsPerUnit, pixelsPerUnit, Vec3(screen / 2.0f, 0), kNoRotation,
                    transform.Version()};
    if (m_Camera) {
        const Transform& eye = m_Camera->GetTransform();
        // The height in view at that distance, shared among the canvas's units: a half extent of 5
        // and 1600 units give 10 / 1600 = 0.00625.
        fitting.scale = 2 * m_Camera->HalfExtentAt(distance).y / fitting.size.y;
        fitting.position = eye.Position() + eye.Forward() * distance;
        fitting.rotation = eye.Rotation();
    }
    // The transform's version is compared too, so a change made to it elsewhere leads to a new fit
    // even when screen and camera stand still.
    if (fitting == m_Fitted) return;

    LayoutRect::Of(GetNode()).Impose(fitting.size);
    const Node* parent = GetNode().Parent();
    transform.SetPosition(fitting.position);
    transform.SetRotation(fitting.rotation);
    // The fitted scale is meant for the world, so the parent's scale is divided out.
    transform.SetLocalScale(fitting.scale / (parent ? parent->transform.Scale() : Vec3(1)));
    m_Fitted = fitting;
    // Read after the setters above, whose own changes would otherwise make the next call fit
    // again.
    m_Fitted.transformVersion = transform.Version();
}

Ray Canvas::RayAt(Vec2 screenPoint) const {
    const Camera* camera = GetCamera();
    return camera ? camera->ScreenRay(screenPoint) : Ray{Vec3(screenPoint, 0), kForward};
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    const Camera* camera = GetCamera();
    return camera ? camera->WorldToScreen(point) : point;
}

// What it holds

std::span<Graphic* const> Canvas::Graphics() {
    Survey();
    return m_Graphics;
}

std::span<Canvas* const> Canvas::InnerCanvases() {
    Survey();
    return m_Inner;
}

void Canvas::Survey() {
    const auto unchanged = [](const auto& seen) {
        return seen.first->overrideSorting == seen.second;
    };
    // The version comes first: the stored canvases are followed only while the tree is the one
    // they were found in.
    if (m_SurveyedAt == Node::StructureVersion() && std::ranges::all_of(m_SeenOverrides, unchanged))
        return;
    m_SurveyedAt = Node::StructureVersion();
    m_Graphics.clear();
    m_BranchOfGraphic.clear();
    m_Branches.clear();
    m_Inner.clear();
    m_SeenOverrides.assign(1, {this, overrideSorting});
    // When another canvas paints these graphics, the lists stay empty.
    if (&Painter() == this) Gather(GetNode(), AddBranchesAbove(GetNode().Parent()));
}

// Recurses to the root before adding anything, so an outer effect has a lower index than those
// inside it, as Draw needs. Returns the nearest effect's index, or kNoBranch.
int Canvas::AddBranchesAbove(const Node* node) {
    if (!node) return kNoBranch;
    int branch = AddBranchesAbove(node->Parent());
    for (const auto& component : node->Components()) {
        const auto* effect = dynamic_cast<const BranchEffect*>(component.get());
        if (!effect || !effect->IsRunning() || !effect->ReachesInnerCanvases()) continue;
        m_Branches.push_back({effect, branch});
        branch = static_cast<int>(m_Branches.size()) - 1;
    }
    return branch;
}

void Canvas::Gather(const Node& node, int branch) {
    if (Canvas* inner = CanvasOn(node); inner && inner != this) {
        if (!inner->IsRunning()) return;
        // Noted with the flag on or off, so that Survey notices a change either way.
        m_SeenOverrides.emplace_back(inner, inner->overrideSorting);
        if (inner->overrideSorting) return m_Inner.push_back(inner);
    }

    for (const auto& component : node.Components()) {
        if (!component->IsRunning()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            m_Graphics.push_back(graphic);
        } else if (const auto* effect = dynamic_cast<const BranchEffect*>(component.get())) {
            m_Branches.push_back({effect, branch});
            branch = static_cast<int>(m_Branches.size()) - 1;
        }
    }
    // Done after the loop, so a graphic also gets an effect listed after it on the same node. Only
    // the new entries are filled; earlier graphics keep their branch.
    m_BranchOfGraphic.resize(m_Graphics.size(), branch);

    for (const auto& child : node.Children())
        if (child->IsActive()) Gather(*child, branch);
}

bool Canvas::Hits(int depth, const Ray& ray) {
    const Graphic& graphic = *Graphics()[depth];
    if (!graphic.hit || graphic.IsDestroyed() || !graphic.GetRect().Contains(ray)) return false;
    // From the innermost effect outward; a single refusal is enough.
    for (int branch = m_BranchOfGraphic[depth]; branch != kNoBranch;
         branch = m_Branches[branch].outer)
        if (!m_Branches[branch].effect->AdmitsPointer(ray)) return false;
    return true;
}

void Canvas::Draw(DrawList& list) {
    Survey();
    const Transform& plane = Outermost().GetTransform();
    const BranchPaint plain{.right = plane.Right(), .up = plane.Up()};
    const auto paintOf = [&](int branch) -> const BranchPaint& {
        return branch == kNoBranch ? plain : m_Branches[branch].paint;
    };
    // Outer branches come first, so their paint is finished when an inner one copies it. Two
    // nested controls that are not interactable thus dim red to 0.66 * 0.66, about 0.44.
    for (Branch& branch : m_Branches) {
        branch.paint = paintOf(branch.outer);
        branch.effect->Apply(branch.paint);
    }
    for (size_t i = 0; i < m_Graphics.size(); ++i)
        PaintGraphic(*m_Graphics[i], paintOf(m_BranchOfGraphic[i]), list);
}

std::optional<Vec2> ScreenToLocal(const LayoutRect& rect, Vec2 screenPoint) {
    const Canvas* canvas = Canvas::Around(rect.GetNode());
    return canvas ? rect.Intersect(canvas->RayAt(screenPoint)) : std::nullopt;
}

std::optional<Rect> ScreenBounds(const LayoutRect& rect) {
    const Canvas* canvas = Canvas::Around(rect.GetNode());
    if (!canvas) return std::nullopt;
    const auto [min, max] = rect.Bounds();
    std::optional<Rect> box;
    // All four corners, since any of them can be the extreme one when the rectangle is turned.
    for (const Vec2 corner : {min, max, Vec2(min.x, max.y), Vec2(max.x, min.y)}) {
        const Vec2 point = canvas->WorldToScreen(rect.GetTransform().PointToWorld({corner, 0}));
        box = box ? Rect{glm::min(box->min, point), glm::max(box->max, point)} : Rect{point, point};
    }
    return box;
}

}  // namespace engine
