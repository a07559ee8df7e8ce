#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class Value;

/// Something about a node that a clip can animate, named by a path: `position`, `rotation`,
/// `scale` (all local), `active`, or a component's field such as `Image.color`. One more step
/// picks a part of a vector or colour: `position.y`, `Image.color.a`.
///
/// Whatever its type, its value travels as up to four numbers.
class Property {
public:
    /// Nothing, with the reason told to `context`, when `path` names nothing that can be animated.
    static std::optional<Property> Parse(std::string_view path, const Value& where,
                                         ReadContext& context);

    /// Reads a value written as this property's type is.
    Vec4 ReadKey(const Value& value, ReadContext& context) const;

    /// True for a flag, which jumps from key to key.
    bool IsFlag() const { return m_Shape == Shape::Flag; }

    /// The node itself, or its component; null when it has none of that type.
    Object* FindHolder(Node& node) const;

    Vec4 Get(Object& holder) const;
    void Set(Object& holder, Vec4 value) const;

private:
    enum class Source { Position, Rotation, Scale, Active, Field };
    enum class Shape { Flag, Integer, Real, Vec2, Vec3, Vec4, Color, Rotation };

    static std::optional<Shape> ShapeOf(const Type& type);
    bool PickPart(std::string_view letter);
    int Width() const;
    void* Locate(Object& holder) const;
    Vec4 GetWhole(Object& holder) const;
    void SetWhole(Object& holder, Vec4 value) const;

    Source m_Source = Source::Field;
    Shape m_Shape = Shape::Vec3;
    const Type* m_Component = nullptr;
    std::vector<const Field*> m_Fields;  ///< From the component down through its records.
    std::optional<int> m_Part;
};

}  // namespace engine
