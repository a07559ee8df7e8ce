/*
 * Turns parsed descriptions of parts into shapes made of solids. Learn stores named colours and
 * pieces; Build walks a list of parts and hands each to Apply, which makes the part's form,
 * arranges its copies and then appends them to the shape, cuts with them or paints with them. A
 * part acts on the shape gathered so far, so the order of a list matters. Groups and pieces are
 * built by a copy of the modeller, so colours learned for them end with them, while the detail
 * carries over.
 */
#include "tools/content/models/modeller.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

#include "tools/content/models/primitives.h"

namespace content {
namespace {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;

constexpr int kDeepestPiece = 16;
constexpr float kEndless = 50;  ///< How far a slab reaches where it names no limit.

/// What a model seen small keeps. Sizes are in the units of the description, where a car is 1 wide.
struct Coarseness {
    float sides = 1;  ///< The share of a round form's sides.
    int fewestSides = 3;
    float finestBevel = 0;
    float thinnestPart = 0;  ///< Across its second-largest extent.
    /// A lathe's profile is straightened where it bends by less than this share of its radius.
    float straightness = 0;
};

/// For each Detail. Eight sides keep a lamp round below 100 pixels a unit. Fewer cost more than
/// they spare even further away, where their sharper and longer edges would each get a strip.
constexpr Coarseness kCoarseness[] = {{}, {0.6f, 8, 0.03f, 0.04f}, {0.6f, 8, 0.05f, 0.06f, 0.25f}};

const Coarseness& CoarsenessOf(Detail detail) { return kCoarseness[static_cast<int>(detail)]; }

/// Every form that a part can have, with the fields that only it takes.
const std::map<std::string, std::vector<std::string_view>> kForms = {
    {"box", {"bevel", "taper"}},
    {"slab", {}},
    {"cylinder", {"axis", "sides", "bevel", "taper"}},
    {"ball", {"axis", "sides"}},
    {"ring", {"axis", "sides"}},
    {"lathe", {"axis", "sides"}},
    {"extrude", {"axis", "depth", "bevel"}},
    {"loft", {"bevel", "taper"}},
    {"tube", {"radius", "sides"}},
    {"group", {"colors"}},
    {"use", {"colors"}},
};

/// The part's form, once its fields are known to suit it.
std::string FormOf(const Entry& part) {
    // Copies the pair, as the fields are extended below and the table must stay as it is. The map
    // is sorted by name, so a part with both ball and box is taken as a ball, and box is then not
    // among its allowed fields.
    for (auto [form, fields] : kForms) {
        if (!part.Has(form)) continue;
        fields.insert(fields.end(), {form, "color", "paint", "cut", "over", "facing", "at",
                                     "rotate", "scale", "repeat", "mirror"});
        part.AllowOnly(fields);
        return form;
    }
    part.Fail("A part needs a form, such as box, cylinder, extrude or use.");
}

std::vector<Entry> AtLeast(size_t count, const Entry& list) {
    std::vector<Entry> items = list.Items();
    if (items.size() < count) list.Fail(fmt::format("Expected at least {} items.", count));
    return items;
}

int AxisIndex(const Entry& place, std::string_view name) {
    if (name != "x" && name != "y" && name != "z")
        place.Fail(fmt::format("'{}' is not x, y or z.", name));
    return name[0] - 'x';
}

/// Lays a form that was built along Z along the part's axis.
Shape AlongAxis(Solid solid, const Entry& part, const std::string& usualAxis) {
    // Swapping two columns exchanges Z with the wanted axis: for x the point (1, 2, 3) goes to (3,
    // 2, 1). Unless the axis is z, this is a reflection with determinant -1, not a turn.
    Mat4 swap(1);
    std::swap(swap[2], swap[AxisIndex(part, part.Text("axis", usualAxis))]);
    return Transformed({std::move(solid)}, swap);
}

/// Whether a shape is too thin, but for its length, to make out at that detail.
bool IsThin(const Shape& shape, Detail detail) {
    if (detail == Detail::Full) return false;
    Vec3 size = ExtentOf(shape).Size();
    // Sorted upwards, the middle value is the second-largest extent. At Low a rod of 0.03 by 0.03
    // by 2 gives 0.03, below 0.04, and is thin; a plate of 0.01 by 1 by 1 gives 1 and is not.
    std::sort(&size[0], &size[0] + 3);
    return size[1] < CoarsenessOf(detail).thinnestPart;
}

Shape BuildSlab(const Entry& limits, Coat coat) {
    limits.AllowOnly({"x", "y", "z"});
    Extent extent;
    const Vec2 endless{-kEndless, kEndless};
    for (int end = 0; end < 2; ++end)
        extent.Add({limits.Pair("x", endless)[end], limits.Pair("y", endless)[end],
                    limits.Pair("z", endless)[end]});
    return Transformed({MakeBox(extent.Size(), 0, Vec2(1), coat)},
                       engine::ComposeMatrix(extent.Center(), engine::kNoRotation, Vec3(1)));
}

Mat4 Placement(const Entry& entry) {
    return engine::ComposeMatrix(entry.Triple("at", {}),
                                 engine::FromEuler(entry.Triple("rotate", {})),
                                 entry.Triple("scale", Vec3(1)));
}

/// Places a part's form, then repeats it, then mirrors it.
Shape Arrange(const Shape& form, const Entry& part) {
    Shape shape = Transformed(form, Placement(part));
    if (part.Has("repeat")) {
        const Entry repeat = part["repeat"];
        repeat.AllowOnly({"count", "at", "rotate", "scale"});
        // The count includes the original, so 3 adds two copies and 1 adds none. Each copy is made
        // from the one before, so the steps add up: a step of 1 along x puts them at 1 and 2.
        Shape copy = shape;
        for (int i = 1; i < static_cast<int>(repeat["count"].Number()); ++i)
            Append(shape, copy = Transformed(copy, Placement(repeat)));
    }
    for (const char letter : part.Text("mirror", "")) {
        Mat4 mirror(1);
        mirror[AxisIndex(part, {&letter, 1})] *= -1;
        // Mirrors whatever has been gathered, earlier mirrorings included, so "xz" turns one form
        // into four.
        Append(shape, Transformed(shape, mirror));
    }
    return shape;
}

/// Whether a normal is within 60 degrees of a side's direction.
bool Faces(Vec3 normal, const Entry& side) {
    // Directions overlap: the normal (0.8, 0.6, 0) faces both side and up. The limit of 0.5 is the
    // cosine of 60 degrees, so it expects a normal of length 1.
    const std::map<std::string, float> leanings = {{"up", normal.y},
                                                   {"down", -normal.y},
                                                   {"front", normal.z},
                                                   {"back", -normal.z},
                                                   {"side", std::abs(normal.x)}};
    const auto found = leanings.find(side.Text());
    if (found == leanings.end()) side.Fail("Expected up, down, front, back or side.");
    return found->second > 0.5f;
}

}  // namespace

void Modeller::Learn(const Entry& description) {
    if (description.Has("colors")) {
        const Entry colors = description["colors"];
        // A colour is worked out now, so it can build on names already stored. Pieces are kept as
        // entries and read when they are used, with the colours known at that point.
        for (const std::string& name : colors.Keys()) m_Colors[name] = ReadCoat(colors[name]);
    }
    if (description.Has("pieces")) {
        const Entry pieces = description["pieces"];
        for (const std::string& name : pieces.Keys()) {
            // emplace leaves an existing key alone, so the old piece has to go first for the later
            // one to count.
            m_Pieces.erase(name);
            m_Pieces.emplace(name, pieces[name]);
        }
    }
}

Coat Modeller::ReadCoat(const Entry& color) const { return ParseCoat(color.Text(), color); }

Coat Modeller::ReadCoat(const Entry& owner, const std::string& key,
                        const std::string& otherwise) const {
    return owner.Has(key) ? ReadCoat(owner[key]) : ParseCoat(otherwise, owner);
}

Coat Modeller::ParseCoat(const std::string& text, const Entry& place) const {
    std::istringstream words(text);
    std::string word;
    words >> word;
    Coat coat;
    if (const auto color = engine::Color::Parse(word))
        coat.color = *color;
    else if (m_Colors.contains(word))
        coat = m_Colors.at(word);
    else
        place.Fail(fmt::format("Unknown colour '{}'.", word));

    while (words >> word) {
        float percent = 0;
        // from_chars takes no leading plus, so the sign is read apart and the number starts after
        // it. It must stop at the word's end, which rejects "+20x".
        const char* end = word.data() + word.size();
        if (word == "glow")
            coat.glows = true;
        else if ((word[0] == '+' || word[0] == '-') &&
                 std::from_chars(word.data() + 1, end, percent).ptr == end)
            coat.color = engine::Lerp(coat.color, word[0] == '+' ? engine::kWhite : engine::kBlack,
                                      percent / 100);
        else
            place.Fail(fmt::format("'{}' is not glow, +percent or -percent.", word));
    }
    return coat;
}

int Modeller::SidesToBuild(int sides) const {
    const Coarseness& coarseness = CoarsenessOf(m_Detail);
    const int fewer = static_cast<int>(std::lround(static_cast<float>(sides) * coarseness.sides));
    // At Low, 24 sides become 14, and 10 would become 6 but are held at 8. A form described with 6
    // keeps its 6, as the result is capped by what was asked for.
    return std::min(sides, std::max(fewer, coarseness.fewestSides));
}

int Modeller::ReadSides(const Entry& part, float usual) const {
    const auto sides = static_cast<int>(part.Number("sides", usual));
    if (sides < 3) part.Fail("A round form needs at least 3 sides.");
    return SidesToBuild(sides);
}

float Modeller::BevelToBuild(float bevel) const {
    return bevel < CoarsenessOf(m_Detail).finestBevel ? 0 : bevel;
}

float Modeller::ReadBevel(const Entry& part) const { return BevelToBuild(part.Number("bevel", 0)); }

void Modeller::Apply(const Entry& part, Shape& shape) const {
    const Shape built = Arrange(BuildForm(part, FormOf(part)), part);
    // Measured after repeating and mirroring, so a row of thin bars counts by its whole width.
    // Thin cutters and brushes are passed over as well.
    if (IsThin(built, m_Detail)) return;
    if (part.Has("cut")) {
        for (const Solid& tool : built) Cut(shape, tool);
    } else if (part.Has("paint")) {
        const Coat under = ReadCoat(part, "over", "paint");
        const auto accepts = [&, anyCoat = !part.Has("over"),
                              anySide = !part.Has("facing")](const Face& face) {
            return (anyCoat || face.coat == under) &&
                   (anySide || Faces(face.normal, part["facing"]));
        };
        for (const Solid& brush : built) Paint(shape, brush, accepts);
    } else {
        Append(shape, built);
    }
}

Shape Modeller::Build(const Entry& parts) const {
    // Starting empty means that a cut or paint inside a group or piece reaches only the parts
    // before it in that same list.
    Shape shape;
    for (const Entry& part : parts.Items()) Apply(part, shape);
    return shape;
}

Shape Modeller::BuildPiece(const Entry& name) const {
    const auto piece = m_Pieces.find(name.Text());
    if (piece == m_Pieces.end()) name.Fail(fmt::format("Unknown piece '{}'.", name.Text()));
    // Recursion is caught by depth alone. Depths 0 to 16 may still open a piece, so 17 can nest
    // and the next one fails; groups do not count.
    if (m_Depth > kDeepestPiece) name.Fail(fmt::format("Piece '{}' uses itself.", name.Text()));
    Modeller inner = *this;
    ++inner.m_Depth;
    return inner.Build(piece->second);
}

Shape Modeller::BuildForm(const Entry& part, const std::string& form) const {
    const Entry value = part[form];
    // The field that says what a part does also holds its colour, so a cutter's coat comes from
    // its cut field. A part with none of the three takes the paint in force around it.
    const Coat coat = ReadCoat(part,
                               part.Has("cut")     ? "cut"
                               : part.Has("paint") ? "paint"
                                                   : "color",
                               "paint");
    const float bevel = ReadBevel(part);

    if (form == "group" || form == "use") {
        Modeller inner = *this;
        // The coat was read above with the outer colours and is stored after learning. So the
        // part's own colours cannot change its coat, and one of them named paint gives way to it.
        inner.Learn(part);
        inner.m_Colors["paint"] = coat;
        return form == "use" ? inner.BuildPiece(value) : inner.Build(value);
    }
    if (form == "box") return {MakeBox(value.Triple(), bevel, part.Pair("taper", Vec2(1)), coat)};
    if (form == "slab") return BuildSlab(value, coat);
    if (form == "extrude") {
        std::vector<Vec2> outline;
        for (const Entry& point : AtLeast(3, value)) outline.push_back(point.Pair());
        return AlongAxis(MakeExtrusion(outline, part["depth"].Number(), bevel, coat), part, "z");
    }
    if (form == "loft") {
        std::vector<Station> stations;
        for (const Entry& station : AtLeast(2, value)) {
            const std::vector<float> n = station.Numbers(4);
            stations.push_back({n[0], n[1], n[2], n[3]});
        }
        return {MakeLoft(stations, bevel, part.Number("taper", 1), coat)};
    }
    if (form == "tube") {
        std::vector<Vec3> path;
        for (const Entry& point : AtLeast(2, value)) path.push_back(point.Triple());
        return {MakeTube(path, part["radius"].Number(), ReadSides(part, 6), coat)};
    }
    const Shape round = AlongAxis(BuildLathe(part, form, coat), part, "y");
    if (form != "ball") return round;
    // The ball has a radius of 1 until here. Scaling after it has been laid along its axis keeps
    // the three radii on x, y and z whichever axis was chosen.
    return Transformed(round, engine::ComposeMatrix({}, engine::kNoRotation, value.Triple()));
}

Solid Modeller::BuildLathe(const Entry& part, const std::string& form, Coat coat) const {
    const Entry value = part[form];
    const int sides = ReadSides(part, 10);
    std::vector<LathePoint> profile;
    if (form == "cylinder") {
        const Vec2 size = value.Pair();
        profile = {{size.x, -size.y / 2, coat},
                   {size.x * part.Number("taper", 1), size.y / 2, coat}};
    } else if (form == "ball") {
        // Half as many bands as sides, rounded up: 10 sides give 5 bands of 36 degrees, and thus 6
        // points from pole to pole.
        const int bands = (sides + 1) / 2;
        for (int i = 0; i <= bands; ++i) {
            const float angle = engine::kPi * static_cast<float>(i) / static_cast<float>(bands);
            profile.push_back({std::sin(angle), std::cos(angle), coat});
        }
    } else if (form == "ring") {
        const Vec3 size = value.Triple();
        // The corner's x picks the inner or outer radius and its y an end. The loop stops where it
        // began, which tells Skin that there are no ends to close.
        for (const Vec2 corner : {Vec2{0, -1}, {1, -1}, {1, 1}, {0, 1}, {0, -1}})
            profile.push_back({std::lerp(size.x, size.y, corner.x), corner.y * size.z / 2, coat});
    } else {
        for (const Entry& point : AtLeast(2, value)) {
            const std::vector<Entry> fields = AtLeast(2, point);
            // The coat stays in force for later points until another replaces it. Skin colours a
            // strip by its farther ring, so it shows on the band leading up to this point.
            if (fields.size() > 2) coat = ReadCoat(fields[2]);
            profile.push_back({fields[0].Number(), fields[1].Number(), coat});
        }
    }
    if (const float straightness = CoarsenessOf(m_Detail).straightness; straightness > 0)
        profile = Straightened(profile, straightness);
    return MakeLathe(profile, sides, ReadBevel(part));
}

}  // namespace content
