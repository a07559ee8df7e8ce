/*
 * Builds a car's solids from its description. `CarModel::Build` makes the body, cuts the wheel
 * arches into it, and only then adds cabin, lamps and other parts, so the arches never cut into
 * those. The wheels stay separate shapes around their own hubs until `Assembled` moves them into
 * place. Left and right come from mirroring in X, with the left at negative X.
 */
#include "tools/content/models/car_model.h"

#include "tools/content/models/primitives.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kArchClearance = 0.035f;
constexpr float kFenderThickness = 0.055f;
constexpr float kFenderBevel = 0.025f;
constexpr int kArchSides = 14;
constexpr float kCabinCorner = 0.04f;  ///< The bevel of its upright edges.
constexpr float kRoofThickness = 0.07f;
constexpr float kWindowFrame = 0.018f;

engine::Mat4 Placed(Vec3 position, Vec3 scale = Vec3(1)) {
    return engine::ComposeMatrix(position, engine::kNoRotation, scale);
}

/// A level outline of the cabin.
struct Deck {
    explicit Deck(const Entry& entry) {
        entry.AllowOnly({"z", "y", "width"});
        const Vec2 ends = entry["z"].Pair();
        // The two ends may come in either order: a `z` of 1.2 and -0.8 gives centre 0.2 and length
        // 2.
        center = {0, entry["y"].Number(), (ends.x + ends.y) / 2};
        size = {entry["width"].Number(), std::abs(ends.x - ends.y)};
    }

    std::vector<Vec3> Outline(float chamfer, float lift = 0, float inset = 0) const {
        // The inset applies to each side, so the size shrinks by twice as much.
        return ChamferedRectangle(center + engine::kUp * lift, size - 2 * inset, chamfer);
    }

    Vec3 center{};
    Vec2 size{};
};

/// A thin brush over a flat outline.
Solid Stencil(const std::vector<Vec3>& outline, Coat coat) {
    // The brush reaches 0.002 to either side of the outline, so the wall lies inside it and not on
    // its surface. The outline needs some area, or there is no direction to normalise.
    const Vec3 offset = glm::normalize(AreaVector(outline)) * 0.002f;
    std::array rings{Ring{outline, coat}, Ring{outline, coat}};
    for (Vec3& point : rings[0].points) point -= offset;
    for (Vec3& point : rings[1].points) point += offset;
    return Skin(rings);
}

/// Glazes a wall, given by its lower corners and then its upper ones, with two glints across it.
void AddWindow(Shape& cabin, const std::vector<Vec3>& wall, Coat glass, Coat glint) {
    const std::vector<Vec3> pane = Inset(wall, kWindowFrame);
    Paint(cabin, Stencil(pane, glass), [](const Face&) { return true; });
    // Maps `u` along the pane and `v` from its lower edge to its upper one.
    const auto at = [&](float u, float v) {
        return glm::mix(glm::mix(pane[0], pane[1], u), glm::mix(pane[3], pane[2], u), v);
    };
    // A lean of 0.16 units as a share of the pane's width: 0.2 for a pane 0.8 wide. The cap of 0.3
    // keeps the second glint inside narrow panes, as its far edge then ends at 0.2 + 0.405 + 0.3 =
    // 0.905.
    const float slant = std::min(0.16f / glm::distance(pane[0], pane[1]), 0.3f);
    for (const Vec2 band :
         {Vec2{0.2f, 0.2f + slant * 0.8f}, Vec2{0.2f + slant * 1.1f, 0.2f + slant * 1.35f}}) {
        const Solid streak = Stencil(
            {at(band.x, 0), at(band.y, 0), at(band.y + slant, 1), at(band.x + slant, 1)}, glint);
        Paint(cabin, streak, [&](const Face& face) { return face.coat == glass; });
    }
}

Shape BuildCabin(const Entry& entry, const Modeller& modeller) {
    entry.AllowOnly({"base", "roof", "pillars", "panel", "color", "roofColor"});
    const Deck base(entry["base"]), roof(entry["roof"]);
    const Coat frame = modeller.ReadCoat(entry, "color", "paint");
    const Coat top = entry.Has("roofColor") ? modeller.ReadCoat(entry["roofColor"]) : frame;
    const Coat glass = modeller.ReadCoat(entry, "glass", "glass");
    const Coat glint = modeller.ReadCoat(entry, "glint", "glass +22");

    const float corner = modeller.BevelToBuild(kCabinCorner);
    const std::vector<Vec3> sill = base.Outline(corner),
                            eaves = roof.Outline(corner, -kRoofThickness);
    // The rings run from bottom to top. The first lies 0.1 below the base, so that the cabin
    // reaches down into the body, and the last two draw inwards to round off the roof.
    Shape cabin{Skin(std::vector<Ring>{{base.Outline(corner, -0.1f), frame},
                                       {sill, frame},
                                       {eaves, frame},
                                       {roof.Outline(corner, -kRoofThickness * 0.4f, 0.015f), top},
                                       {roof.Outline(corner, 0, 0.075f), top}})};
    // Takes every other side of the outline as a wall. `next` wraps round, so with eight points
    // the side from point 7 ends at point 0.
    for (size_t i = 1; i < sill.size(); i += 2) {
        const size_t next = (i + 1) % sill.size();
        AddWindow(cabin, {sill[i], sill[next], eaves[next], eaves[i]}, glass, glint);
    }

    // Paints a stretch of Z right across the cabin, but only over glass and glints, so it has to
    // follow the windows. A pillar at 0.3 covers 0.272 to 0.328.
    const auto cover = [&](Vec2 span) {
        const Shape brush =
            Transformed({MakeBox({9, 9, std::abs(span.x - span.y)}, 0, Vec2(1), frame)},
                        Placed({0, 0, (span.x + span.y) / 2}));
        Paint(cabin, brush[0],
              [&](const Face& face) { return face.coat == glass || face.coat == glint; });
    };
    for (const Entry& pillar : entry.Items("pillars"))
        cover(pillar.Number() + Vec2{-0.028f, 0.028f});
    if (entry.Has("panel")) cover(entry["panel"].Pair());
    return cabin;
}

// The measures of one axle, taken from pairs that list the front (index 0) before the back. A
// track of 1.6 and a width of 0.2 put the tyre between X 0.6 and 0.8.
struct Axle {
    Axle(const Entry& wheels, int index)
        : z(wheels["z"].Pair()[index]),
          radius(wheels["radius"].Pair()[index]),
          width(wheels.Pair("width", Vec2(0.2f))[index]),
          outside(wheels["track"].Pair()[index] / 2) {}

    /// A disc round the axle of the right wheel.
    Shape Disc(float discRadius, Vec2 xRange, float bevel, Coat coat, int sides) const {
        const LathePoint profile[] = {{discRadius, xRange.x, coat}, {discRadius, xRange.y, coat}};
        // The quarter turn about Y lays the lathe's axis along X, and the lift by `radius` stands
        // the tyre on the ground.
        return Transformed(
            {MakeLathe(profile, sides, bevel)},
            engine::ComposeMatrix({0, radius, z}, engine::FromEuler({0, 90, 0}), Vec3(1)));
    }

    float Inside() const { return outside - width; }

    float z, radius, width;
    float outside;  ///< The X of the tyre's outer wall.
};

Shape WithMirrorImage(Shape shape) {
    Append(shape, Transformed(shape, Placed({}, {-1, 1, 1})));
    return shape;
}

/// Gives the body its wheel arches, and fenders over them if the wheels ask for some.
void FitAxle(Shape& body, const Axle& axle, const Entry& wheels, const Modeller& modeller) {
    // A tyre of radius 0.3 gets an arch of 0.335 and, with fenders, a disc of 0.39 around it.
    const float arch = axle.radius + kArchClearance;
    const int sides = modeller.SidesToBuild(kArchSides);
    if (wheels.Has("fenders")) {
        const Coat coat = modeller.ReadCoat(wheels["fenders"]);
        Shape fender =
            axle.Disc(arch + kFenderThickness, {axle.Inside() - 0.08f, axle.outside - 0.012f},
                      modeller.BevelToBuild(kFenderBevel), coat, sides);
        // Trims the fender's underside, up to three quarters of the tyre's radius above the
        // ground.
        Cut(fender, MakeBox({9, axle.radius * 1.5f, 9}, 0, Vec2(1), coat));
        Append(body, WithMirrorImage(fender));
    }
    const Coat well = modeller.ReadCoat(wheels, "well", "well");
    // Cutting comes after the fenders are added, since they are full discs until the well hollows
    // them out. The tool runs out to X 3 to open the arch sideways.
    for (const Solid& tool :
         WithMirrorImage(axle.Disc(arch, {axle.Inside() - 0.03f, 3}, 0, well, sides)))
        Cut(body, tool);
}

/// Adds the lamps under a key and says where the first of them is.
Vec3 AddLamps(Shape& body, const Entry& lamps, const Modeller& modeller) {
    const std::vector<Entry> parts = lamps.Items();
    if (parts.empty()) lamps.Fail("A car needs lamps.");
    for (const Entry& part : parts) modeller.Apply(part, body);
    // Only the first lamp's position is reported, so that one must have an `at`.
    return parts.front()["at"].Triple();
}

}  // namespace

CarModel CarModel::Build(const Entry& description, Modeller modeller) {
    description.AllowOnly({"name", "colors", "pieces", "body", "cabin", "wheels", "headlights",
                           "taillights", "parts"});
    // Names have to be learnt before anything is built with them. The modeller was passed by
    // value, so the caller's does not learn this car's.
    modeller.Learn(description);

    CarModel car;
    car.body = modeller.Build(description["body"]);

    const Entry wheels = description["wheels"];
    wheels.AllowOnly({"use", "z", "radius", "width", "track", "fenders"});
    const Shape wheel = modeller.BuildPiece(wheels["use"]);
    const char* const names[] = {"Wheel_FL", "Wheel_FR", "Wheel_BL", "Wheel_BR"};
    for (int i = 0; i < 4; ++i) {
        const Axle axle(wheels, i / 2);
        const float side = i % 2 == 0 ? -1 : 1;
        // Once per axle is enough, because `FitAxle` handles both sides.
        if (side < 0) FitAxle(car.body, axle, wheels, modeller);
        const float x = side * (axle.outside - axle.width / 2);
        // The piece is modelled with radius 1 and width 1 and scaled here; the negative X scale
        // mirrors it for the left side.
        car.wheels[i] = {
            names[i],
            {x, axle.radius, axle.z},
            {x, 0, axle.z},
            Transformed(wheel, Placed({}, {side * axle.width, axle.radius, axle.radius}))};
    }

    if (description.Has("cabin")) Append(car.body, BuildCabin(description["cabin"], modeller));
    car.headlight = AddLamps(car.body, description["headlights"], modeller);
    car.taillight = AddLamps(car.body, description["taillights"], modeller);
    for (const Entry& part : description.Items("parts")) modeller.Apply(part, car.body);
    return car;
}

Shape CarModel::Assembled() const {
    Shape shape = body;
    for (const Wheel& wheel : wheels) Append(shape, Transformed(wheel.shape, Placed(wheel.hub)));
    return shape;
}

}  // namespace content
