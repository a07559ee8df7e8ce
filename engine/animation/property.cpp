/*
 * Resolves a dotted path such as `Image.color.a` once, and then reads and writes that property on
 * any fitting holder. Parse finds the source, the chain of fields, the shape and perhaps a single
 * part; FindHolder gives the object that Get and Set expect. Values of every shape travel as a
 * Vec4, of which Set uses only the lanes within the property's width.
 */
#include "engine/animation/property.h"

#include <fmt/core.h>

#include "engine/base/describe.h"

namespace engine {
namespace {

/// Takes the text up to the first dot off the front of `path`.
std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('.'));
    // `color.a` gives "color" and leaves "a". The last step has no dot behind it, so the minimum
    // keeps the cut within the text and leaves the path empty.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

template <class T>
T ReadAs(const Value& value, ReadContext& context) {
    T result{};
    ReadValue(result, value, context);
    return result;
}

}  // namespace

std::optional<Property::Shape> Property::ShapeOf(const Type& type) {
    const std::pair<const std::type_info&, Shape> shapes[] = {
        {typeid(bool), Shape::Flag},   {typeid(int), Shape::Integer},  {typeid(float), Shape::Real},
        {typeid(Vec2), Shape::Vec2},   {typeid(Vec3), Shape::Vec3},    {typeid(Vec4), Shape::Vec4},
        {typeid(Color), Shape::Color}, {typeid(Quat), Shape::Rotation}};
    for (const auto& [info, shape] : shapes)
        if (info == *type.info) return shape;
    return std::nullopt;
}

std::optional<Property> Property::Parse(std::string_view path, const Value& where,
                                        ReadContext& context) {
    // Keeps its own copy of the whole path for the message, as TakeStep eats `path` away.
    const auto refuse = [&, whole = path](std::string_view why) {
        context.Fail(where, fmt::format("'{}' cannot be animated: {}.", whole, why));
        return std::nullopt;
    };

    Property property;
    const std::string_view first = TakeStep(path);
    if (first == "position") {
        property.m_Source = Source::Position;
    } else if (first == "rotation") {
        property.m_Source = Source::Rotation;
    } else if (first == "scale") {
        property.m_Source = Source::Scale;
    } else if (first == "active") {
        property.m_Source = Source::Active;
        property.m_Shape = Shape::Flag;
    } else {
        const Type* type = property.m_Component = Type::Find(first);
        if (!type || !type->Is(TypeOf<Component>())) return refuse("there is no such component");
        // Goes one field deeper for each step while the type is a record. What is left of the path
        // after that can only name a part.
        while (type->kind == Type::Kind::Record) {
            const Field* field = type->FindField(TakeStep(path));
            if (!field) return refuse(fmt::format("{} has no such field", type->ShortName()));
            property.m_Fields.push_back(field);
            type = field->type;
        }
        const auto shape = ShapeOf(*type);
        if (!shape) return refuse("it is no flag, number, vector, rotation or colour");
        property.m_Shape = *shape;
    }
    if (!path.empty() && !property.PickPart(path)) return refuse("it has no such part");
    return property;
}

// Only the letters within the width count, so a Vec2 has x and y but no z. The length is checked
// because find would also accept "xy". m_Part is set even on failure, but Parse then drops the
// property.
bool Property::PickPart(std::string_view letter) {
    const std::string_view letters = m_Shape == Shape::Color ? "rgba" : "xyzw";
    const size_t part = letters.substr(0, Width()).find(letter);
    m_Part = static_cast<int>(part);
    return Width() > 1 && letter.size() == 1 && part != letters.npos;
}

// A rotation counts as 3, since it is handled as Euler angles and not as the four numbers of a
// Quat.
int Property::Width() const {
    switch (m_Shape) {
        case Shape::Vec2: return 2;
        case Shape::Vec3:
        case Shape::Rotation: return 3;
        case Shape::Vec4:
        case Shape::Color: return 4;
        default: return 1;
    }
}

Vec4 Property::ReadKey(const Value& value, ReadContext& context) const {
    // A single part is read as one number, whatever the whole's shape, and fills all four lanes,
    // so Set finds it in the lane of any part. Integers are read as floats too, and rounded only
    // when written.
    switch (m_Part ? Shape::Real : m_Shape) {
        case Shape::Flag: return Vec4(ReadAs<bool>(value, context));
        case Shape::Vec2: return {ReadAs<Vec2>(value, context), 0, 0};
        case Shape::Vec3:
        case Shape::Rotation: return {ReadAs<Vec3>(value, context), 0};
        case Shape::Vec4: return ReadAs<Vec4>(value, context);
        case Shape::Color: {
            const auto color = ReadAs<Color>(value, context);
            return {color.r, color.g, color.b, color.a};
        }
        default: return Vec4(ReadAs<float>(value, context));
    }
}

Object* Property::FindHolder(Node& node) const {
    return m_Component ? node.Get(*m_Component) : static_cast<Object*>(&node);
}

Vec4 Property::Get(Object& holder) const {
    const Vec4 whole = GetWhole(holder);
    return m_Part ? Vec4(whole[*m_Part]) : whole;
}

// Starts from the present value so that other parts survive: alpha 0.5 on a colour of (1, 1, 1, 1)
// gives (1, 1, 1, 0.5). An unchanged value is not written, which spares the setters and
// OnFieldsChanged.
void Property::Set(Object& holder, Vec4 value) const {
    const Vec4 before = GetWhole(holder);
    Vec4 after = before;
    for (int i = 0; i < Width(); ++i)
        if (!m_Part || i == *m_Part) after[i] = value[i];
    if (after != before) SetWhole(holder, after);
}

void* Property::Locate(Object& holder) const {
    // The cast to void* gives the start of the complete object, which matches the dynamic type
    // from typeid; the Object base may lie elsewhere within it. If that type is not registered,
    // the first field is located through m_Component.
    void* place = dynamic_cast<void*>(&holder);
    const Type* type = Type::Find(typeid(holder));
    for (const Field* field : m_Fields) {
        place = (type ? type : m_Component)->Locate(*field, place);
        type = field->type;
    }
    return place;
}

Vec4 Property::GetWhole(Object& holder) const {
    // Without a field source the holder is the node itself, as FindHolder returned it, so the cast
    // to Node holds.
    if (m_Source != Source::Field) {
        const auto& node = static_cast<Node&>(holder);
        switch (m_Source) {
            case Source::Position: return {node.transform.LocalPosition(), 0};
            case Source::Rotation: return {node.transform.LocalEuler(), 0};
            case Source::Scale: return {node.transform.LocalScale(), 0};
            default: return Vec4(node.IsActiveSelf());
        }
    }
    const void* place = Locate(holder);
    Vec4 value{};
    switch (m_Shape) {
        case Shape::Flag: return Vec4(*static_cast<const bool*>(place));
        case Shape::Integer: return Vec4(static_cast<float>(*static_cast<const int*>(place)));
        case Shape::Rotation: return {ToEuler(*static_cast<const Quat*>(place)), 0};
        // Copies as many floats as the shape is wide; the lanes beyond stay 0.
        default: std::memcpy(&value[0], place, Width() * sizeof(float)); return value;
    }
}

void Property::SetWhole(Object& holder, Vec4 value) const {
    if (m_Source != Source::Field) {
        auto& node = static_cast<Node&>(holder);
        switch (m_Source) {
            case Source::Position: return node.transform.SetLocalPosition(value);
            case Source::Rotation: return node.transform.SetLocalEuler(value);
            case Source::Scale: return node.transform.SetLocalScale(value);
            default: return node.SetActive(value.x != 0);
        }
    }
    void* place = Locate(holder);
    switch (m_Shape) {
        case Shape::Flag: *static_cast<bool*>(place) = value.x != 0; break;
        // Rounds to the nearest: 2.9 on the way to 3 already shows 3, where a bare cast would show
        // 2.
        case Shape::Integer:
            *static_cast<int*>(place) = static_cast<int>(std::round(value.x));
            break;
        case Shape::Rotation: *static_cast<Quat*>(place) = FromEuler(value); break;
        default: std::memcpy(place, &value[0], Width() * sizeof(float));
    }
    // Only properties of components get this far. The write above went straight to memory, so the
    // component has to be told of it here.
    auto& component = static_cast<Component&>(holder);
    component.SetEnabled(component.IsEnabled());  // In case the field was `enabled`.
    component.OnFieldsChanged();
}

}  // namespace engine
