/*
 * Boxes single values behind one interface, so that states can share data of different types by
 * name. Var does the work for each type, choosing at compile time how to assign, reset and print
 * it, and the aliases below name the kinds in use.
 */
#pragma once

#include <any>

#include "engine/base/bytes.h"
#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/base/decimal.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/base/text.h"
#include "engine/base/type.h"

namespace engine {
// Declarations are enough, since the boxes below hold these only through Ref or shared_ptr.
class Material;
class Node;
class Texture;
class Transform;
}  // namespace engine

namespace Bastrel {

/// A box for one value, seen without its type.
class IVar {
public:
    virtual ~IVar() = default;

    virtual const std::type_info& ValueType() const = 0;
    virtual std::any GetValue() const = 0;
    /// Throws std::bad_any_cast for a value of another type. Only the kinds that can be empty take
    /// an empty one.
    virtual void SetValue(const std::any& value) = 0;
    /// Back to zero, false or empty.
    virtual void Reset() = 0;
    /// A value with no text of its own shows the name of its type.
    virtual std::string ToString() const = 0;
};

/// A box for a T, which converts to and from the plain value.
template <class T>
class Var final : public IVar {
public:
    Var() = default;
    // Not explicit, so a plain value can be passed where a box is expected.
    Var(T value) : Value(std::move(value)) {}
    operator const T&() const { return Value; }

    const std::type_info& ValueType() const override { return typeid(T); }
    // For VarObject the held std::any is copied as it is, not wrapped in a second one.
    std::any GetValue() const override { return Value; }

    void SetValue(const std::any& value) override {
        if constexpr (std::same_as<T, std::any>)
            Value = value;
        else
            Value = kCanBeEmpty && !value.has_value() ? Zero() : std::any_cast<T>(value);
    }

    void Reset() override { Value = Zero(); }

    std::string ToString() const override {
        // Must come before the next branch, because char16_t also counts as arithmetic and would
        // be taken there.
        if constexpr (std::same_as<T, char16_t>) {
            std::string text;
            engine::AppendUtf8(text, Value);
            return text;
        } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> ||
                             requires { Value.ToString(); }) {
            return engine::ToText(Value);
        } else if constexpr (requires { T::length(); }) {
            // For types with a fixed number of components: the first is preceded by "(" and the
            // others by ", ", so three components a, b and c give "(a, b, c)".
            std::string text;
            for (int i = 0; i < T::length(); ++i)
                text += (i ? ", " : "(") + engine::ToText(Value[i]);
            return text + ")";
        } else {
            return engine::FullTypeName(typeid(T));
        }
    }

    T Value = Zero();

private:
    // True for types with empty(), such as strings, and for those with operator->, such as
    // shared_ptr. Numbers and bool have neither.
    static constexpr bool kCanBeEmpty = requires(T value) { value.empty(); }
    || requires(T value) { value.operator->(); };

    // Gives 0, false, null or empty through T{}; a colour starts from engine::kClear instead.
    static T Zero() {
        if constexpr (std::same_as<T, engine::Color>)
            return engine::kClear;
        else
            return T{};
    }
};

using VarBool = Var<bool>;
using VarByte = Var<uint8_t>;
using VarBytes = Var<engine::Bytes>;
using VarChar = Var<char16_t>;
using VarChars = Var<std::u16string>;
using VarColor = Var<engine::Color>;
using VarDateTime = Var<engine::DateTime>;
using VarDecimal = Var<engine::Decimal>;
using VarDouble = Var<double>;
using VarFloat = Var<float>;
using VarGObject = Var<engine::Ref<engine::Node>>;
using VarInt = Var<int32_t>;
using VarLong = Var<int64_t>;
using VarMaterial = Var<std::shared_ptr<engine::Material>>;
using VarObject = Var<std::any>;
using VarQuaternion = Var<engine::Quat>;
using VarRect = Var<engine::Rect>;
using VarSByte = Var<int8_t>;
using VarShort = Var<int16_t>;
using VarString = Var<std::string>;
using VarTexture = Var<std::shared_ptr<engine::Texture>>;
using VarTransform = Var<engine::Ref<engine::Transform>>;
using VarUInt = Var<uint32_t>;
using VarULong = Var<uint64_t>;
using VarUObject = Var<engine::Ref<engine::Object>>;
using VarUShort = Var<uint16_t>;
using VarVector2 = Var<engine::Vec2>;
using VarVector3 = Var<engine::Vec3>;
using VarVector4 = Var<engine::Vec4>;

}  // namespace Bastrel
