#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/type.h"

namespace Bastrel {

/// Some object together with its type; it does not own the object. Empty by default.
struct TypedObject {
    const engine::Type* type = nullptr;
    void* address = nullptr;

    explicit operator bool() const { return address != nullptr; }

    /// Null unless the object is exactly a T.
    template <class T>
    T* As() const {
        return type && *type->info == typeid(T) ? static_cast<T*>(address) : nullptr;
    }
};

/// Compares pairs of an object, by identity, and a text.
struct KeyValuePairComparer {
    using Pair = std::pair<const void*, std::string>;

    static const KeyValuePairComparer Default;

    bool operator()(const Pair& a, const Pair& b) const { return a == b; }
    size_t operator()(const Pair& pair) const;

    /// Orders the texts of one object. Different objects have no order: 1, or -1 if `a` has none.
    int Compare(const Pair& a, const Pair& b) const;
};

/// Look-ups in the engine's type registry. They see the fields that a type describes.
namespace ReflectionUtility {

/// "Bastrel.ProcedureMod", or with a name "Bastrel.ProcedureMod.name": the key of a state machine
/// or an object pool.
std::string GetFullName(const std::type_info& type, std::string_view name = {});
/// A null type warns and gives the empty text.
std::string GetFullName(const engine::Type* type, std::string_view name = {});
template <class T>
std::string GetFullName(std::string_view name = {}) {
    return GetFullName(typeid(T), name);
}

/// The type of that full name ("Bastrel.ProcedureMod", not "ProcedureMod"); null when there is
/// none.
const engine::Type* GetType(std::string_view typeName);
/// Whether `type` is `base`, or was described as deriving from it.
bool DerivesFrom(const engine::Type& type, const std::type_info& base);

/// The names of the loaded code modules: the game is linked as a single one.
std::vector<std::string> AllAssemblies();
std::vector<const engine::Type*> AllTypes();

/// "m_MaxSpeed" gives "Max Speed".
std::string FieldNameForDisplay(std::string_view fieldName);

// A path is field names joined by dots. A missing name gives the empty result.

const engine::Field* GetFieldInfoFromPath(TypedObject source, std::string_view path);
TypedObject GetFieldValue(TypedObject source, std::string_view name);
/// `baseType` is the type of `source` on the way in, and that of the result on the way out.
void* GetFieldValueFromPath(void* source, const engine::Type*& baseType, std::string_view path);
/// The object that holds the path's last field. Here a missing name is passed over.
TypedObject GetParentObject(std::string_view path, TypedObject obj);

/// The path from `source` to the value of that type at that address.
std::string GetFieldPath(TypedObject source, const void* field, const std::type_info& fieldType);
/// The path that an accessor follows: `[](T& x) -> auto& { return x.a.b; }` gives "a.b".
template <class T, class Accessor>
std::string GetFieldPath(Accessor accessor) {
    T sample;
    const auto& field = accessor(sample);
    return GetFieldPath({engine::Type::Find(typeid(T)), &sample}, &field, typeid(field));
}

}  // namespace ReflectionUtility
}  // namespace Bastrel
