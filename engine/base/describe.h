/*
 * Builds one Type per C++ type, a table of functions on void pointers through which code that does
 * not know the type can read, write, copy and create it. MakeType fills the table from the type's
 * Codec on first use; the startup macros later add the base, fields or enumerators and hand the
 * Type to Register. ReadValue and WriteValue go through that table to the Codec, and for a record
 * the Codec goes back to the Type for its fields.
 */
#pragma once

// Describes a type to the registry, in the .cpp file that defines it and inside its namespace:
//
//     ENGINE_TYPE(Spinner, engine::Component);                  // no stored fields
//     ENGINE_TYPE(Box, engine::Component, m_Anim, m_Level);     // fields under their own names
//     ENGINE_TYPE(SaveRecord, void, Level, Gold);               // no base
//     ENGINE_ENUM(BoxType, Gift, Video, AirDrop);
//
// A type with fields declares `static void Describe(engine::TypeBuilder<Box>& type);` in public.
// To store fields under other names, leave them out of the macro and write Describe by hand.
//
// A field is a bool, number, string, enum, vector, rotation, colour, described record, Ref to a
// node or component, shared_ptr to an asset, a std::vector of those, or has a Codec.

#include <limits>
#include <type_traits>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/base/type.h"
#include "engine/base/value.h"

namespace engine {

/// How a type goes to and from a Value. Specialise it, with Read and Write, for a type that is
/// not stored field by field.
template <class T>
struct Codec;

template <class T>
Type& MutableTypeOf();

// const and volatile are dropped first, so that const T and T share one Type.
template <class T>
const Type& TypeOf() {
    return MutableTypeOf<std::remove_cv_t<T>>();
}

template <class T>
void ReadValue(T& object, const Value& value, ReadContext& context) {
    TypeOf<T>().read(&object, value, context);
}

template <class T>
Value WriteValue(const T& object) {
    return TypeOf<T>().write(&object);
}

namespace detail {

void Register(Type& type);
void Mismatch(const Value& value, ReadContext& context, std::string_view wanted);
std::optional<int64_t> ReadInteger(const Value& value, ReadContext& context, int64_t lowest,
                                   uint64_t highest);
std::optional<int64_t> ReadEnumerator(const Type& type, const Value& value, ReadContext& context);
double ShortestDouble(float value);

}  // namespace detail

// Taken when no specialisation fits: the value is a record, and the fields added to its Type do
// the work. A type without added fields has none of its own to read or write.
template <class T>
struct Codec {
    static constexpr auto kKind = Type::Kind::Record;
    static void Read(T& record, const Value& value, ReadContext& context) {
        TypeOf<T>().ReadFields(&record, value, context);
    }
    static Value Write(const T& record) { return TypeOf<T>().WriteFields(&record); }
    static void Copy(T& to, const T& from, const Relink& relink) {
        TypeOf<T>().CopyFields(&to, &from, relink);
    }
};

// bool is integral too, but its full specialisation below wins, so it reads as true or false and
// not as a number.
template <std::integral T>
struct Codec<T> {
    static constexpr auto kKind = Type::Kind::Integer;
    static void Read(T& number, const Value& value, ReadContext& context) {
        using Limits = std::numeric_limits<T>;
        // The limits of T are the range: a uint8_t takes 0 to 255, and 256 is reported and leaves
        // `number` as it was.
        if (const auto read = detail::ReadInteger(value, context, Limits::min(), Limits::max()))
            number = static_cast<T>(*read);
    }
    static Value Write(T number) { return number; }
};

template <std::floating_point T>
struct Codec<T> {
    static constexpr auto kKind = Type::Kind::Real;
    static void Read(T& number, const Value& value, ReadContext& context) {
        const auto read = value.ToReal();
        if (!read) return detail::Mismatch(value, context, "a number");
        number = static_cast<T>(*read);
    }
    static Value Write(T number) {
        if constexpr (std::is_same_v<T, float>) return detail::ShortestDouble(number);
        return static_cast<double>(number);
    }
};

/// Read from its name, in any case, or from its number; written as its number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static constexpr auto kKind = Type::Kind::Enum;
    static void Read(T& choice, const Value& value, ReadContext& context) {
        // The names come from RegisterEnum. For an enum that was not registered the list is empty,
        // and only numbers are read.
        if (const auto read = detail::ReadEnumerator(TypeOf<T>(), value, context))
            choice = static_cast<T>(*read);
    }
    // Stored data depends on the number: an enumerator can be renamed without harm to it, but not
    // renumbered.
    static Value Write(T choice) { return static_cast<int64_t>(choice); }
};

template <class T>
struct Codec<std::vector<T>> {
    static constexpr auto kKind = Type::Kind::List;
    using Element = T;
    static void Read(std::vector<T>& items, const Value& value, ReadContext& context) {
        const auto* list = value.If<Value::List>();
        if (!list) return detail::Mismatch(value, context, "a list");
        // Cleared only once the value is known to be a list, so that anything else leaves the old
        // items in place.
        items.clear();
        for (const Value& entry : *list) {
            // Each item starts from its default. One whose entry is refused is still added, which
            // keeps the items at the same positions as the entries.
            T item{};
            ReadValue(item, entry, context);
            items.push_back(std::move(item));
        }
    }
    static Value Write(const std::vector<T>& items) {
        Value::List list;
        for (const T& item : items) list.push_back(WriteValue(item));
        return list;
    }
    static void ForEach(const std::vector<T>& items, const Type::Visit& visit) {
        for (const T& item : items) visit({}, &item);
    }
    // A list has no keys, so the key is ignored and the item goes to the end; ForEach likewise
    // passes an empty key.
    static void Insert(std::vector<T>& items, const std::string&, T item) {
        items.push_back(std::move(item));
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Relink& relink) {
        // Plain numbers hold no links and are copied at once. This also covers vector<bool>, whose
        // elements have no address to give to copy. Other items go one by one, so that links
        // inside them reach relink.
        if constexpr (std::is_arithmetic_v<T>) {
            to = from;
        } else {
            to.resize(from.size());
            for (size_t i = 0; i < from.size(); ++i) TypeOf<T>().copy(&to[i], &from[i], relink);
        }
    }
};

template <class T>
struct Codec<Ref<T>> {
    static constexpr auto kKind = Type::Kind::Link;
    using Element = T;
    static void Read(Ref<T>& link, const Value& value, ReadContext& context) {
        // The cast checks nothing: FindObject is given the wanted Type and must return an object
        // of it, or null.
        link = value.IsNull() ? nullptr : static_cast<T*>(context.FindObject(value, TypeOf<T>()));
    }
    // Gives an empty Value whatever the link leads to, so the target cannot be found again from
    // what is written here.
    static Value Write(const Ref<T>&) { return {}; }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Relink& relink) {
        // The copy links to what relink returns for the old target, which must be a T or null, as
        // the cast does not check it.
        to = static_cast<T*>(relink(from.Get()));
    }
};

// Without a Copy of its own, this codec gets plain assignment from MakeType: a copy shares the
// asset with its source.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static constexpr auto kKind = Type::Kind::Asset;
    using Element = T;
    static void Read(std::shared_ptr<T>& asset, const Value& value, ReadContext& context) {
        asset = std::static_pointer_cast<T>(value.IsNull() ? nullptr
                                                           : context.FindAsset(value, TypeOf<T>()));
    }
    static Value Write(const std::shared_ptr<T>&) { return {}; }
};

// Declares a full specialisation whose bodies stand in the .cpp file. It has to be seen before the
// first use of Codec<T>, or the record template would be taken instead.
#define ENGINE_DECLARE_CODEC(T, KIND)                                        \
    template <>                                                              \
    struct Codec<T> {                                                        \
        static constexpr auto kKind = Type::Kind::KIND;                      \
        static void Read(T& into, const Value& value, ReadContext& context); \
        static Value Write(const T& from);                                   \
    }

ENGINE_DECLARE_CODEC(bool, Boolean);
ENGINE_DECLARE_CODEC(std::string, Text);
ENGINE_DECLARE_CODEC(Vec2, Custom);   // [x, y], or one number for all
ENGINE_DECLARE_CODEC(Vec3, Custom);   // likewise
ENGINE_DECLARE_CODEC(Vec4, Custom);   // likewise
ENGINE_DECLARE_CODEC(Quat, Custom);   // Euler angles
ENGINE_DECLARE_CODEC(Color, Custom);  // "#rrggbb", "#rrggbbaa", or ["#rrggbb", alpha]

template <class T>
Type MakeType() {
    using C = Codec<T>;
    Type type;
    type.info = &typeid(T);
    type.name = FullTypeName(typeid(T));
    type.size = sizeof(T);
    type.kind = Type::Kind::Custom;
    // A handwritten Codec may leave out kKind; its type then stays Custom.
    if constexpr (requires { C::kKind; }) type.kind = C::kKind;
    // This runs while the Type of T is still being built, so it must not lead back to T. Fields
    // are therefore left to RegisterType: a Box with a Ref<Box> field would otherwise need its own
    // unfinished Type.
    if constexpr (requires { typename C::Element; }) type.element = &TypeOf<typename C::Element>();
    if constexpr (std::is_base_of_v<Object, T>)
        type.isInstance = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
    // The pointer must be to a T exactly. A cast from void* does not adjust the address, so a
    // pointer to a base or derived object has to be converted before it is passed.
    type.read = [](void* object, const Value& value, ReadContext& context) {
        C::Read(*static_cast<T*>(object), value, context);
    };
    type.write = [](const void* object) { return C::Write(*static_cast<const T*>(object)); };
    type.copy = [](void* to, const void* from, [[maybe_unused]] const Relink& relink) {
        if constexpr (requires { &C::Copy; })
            C::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), relink);
        else
            *static_cast<T*>(to) = *static_cast<const T*>(from);
    };
    // ForEach marks a container. A Codec that has it needs Element and Insert as well, since
    // insert below uses both.
    if constexpr (requires { &C::ForEach; }) {
        type.forEach = [](const void* container, const Type::Visit& visit) {
            C::ForEach(*static_cast<const T*>(container), visit);
        };
        type.clear = [](void* container) { *static_cast<T*>(container) = T(); };
        type.insert = [](void* container, const std::string& key, const Type::Fill& fill) {
            typename C::Element item{};
            // The item is filled before it goes in, so when `fill` returns false the container is
            // unchanged.
            if (fill(&item)) C::Insert(*static_cast<T*>(container), key, std::move(item));
        };
    }
    return type;
}

// The Type is made on first use, so startup code in different .cpp files can refer to it in
// whatever order it runs. Its address stays the same: a field or base may point to it before it is
// registered, and sees what is added later.
template <class T>
Type& MutableTypeOf() {
    static Type type = MakeType<T>();
    return type;
}

/// Handed to a type's Describe.
template <class T>
class TypeBuilder {
public:
    // Owner may be a base of T, as the type of &T::member names the class that declares the
    // member. The object given to `locate` must still be a T.
    template <class F, class Owner>
    TypeBuilder& Add(const char* name, F Owner::*member) {
        Type& type = MutableTypeOf<T>();
        const auto locate = [member](void* o) -> void* { return &(static_cast<T*>(o)->*member); };
        type.fields.push_back({name, &TypeOf<F>(), &type, locate});
        return *this;
    }
};

template <class T, class Base>
bool RegisterType() {
    Type& type = MutableTypeOf<T>();
    if constexpr (!std::is_void_v<Base>) {
        type.base = &TypeOf<Base>();
        // The base part may lie at another address than the whole object, so the pointer is made a
        // T* again before it is converted.
        type.toBase = [](void* o) -> void* { return static_cast<Base*>(static_cast<T*>(o)); };
    }
    // An abstract type, or one without a default constructor, gets neither function here, so
    // `create` has to be checked before use.
    if constexpr (std::is_default_constructible_v<T>) {
        type.create = []() -> void* { return new T(); };
        type.destroy = [](void* object) { std::default_delete<T>()(static_cast<T*>(object)); };
    }
    TypeBuilder<T> builder;
    // Describe is optional. One inherited from a base does not count: it takes a TypeBuilder of
    // the base, which this builder is not, so the base's fields are not added a second time.
    if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    // Comes last, so that the Type is handed over with its base, functions and fields in place.
    detail::Register(type);
    return true;
}

template <class T>
bool RegisterEnum(std::initializer_list<std::pair<const char*, T>> enumerators) {
    Type& type = MutableTypeOf<T>();
    for (const auto& [name, value] : enumerators)
        type.enumerators.push_back({name, static_cast<int64_t>(value)});
    detail::Register(type);
    return true;
}

}  // namespace engine

// ENGINE_EACH(M, T, a, b) is M(T, a) M(T, b), for up to 64 items.
#define ENGINE_PARENS ()
// The preprocessor does not expand a macro inside its own expansion, so each further item needs
// another scan. Three levels of four nested calls give 4 x 4 x 4 = 64 uses of ENGINE_RESCAN1.
#define ENGINE_RESCAN(...) \
    ENGINE_RESCAN3(ENGINE_RESCAN3(ENGINE_RESCAN3(ENGINE_RESCAN3(__VA_ARGS__))))
#define ENGINE_RESCAN3(...) \
    ENGINE_RESCAN2(ENGINE_RESCAN2(ENGINE_RESCAN2(ENGINE_RESCAN2(__VA_ARGS__))))
#define ENGINE_RESCAN2(...) \
    ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(__VA_ARGS__))))
#define ENGINE_RESCAN1(...) __VA_ARGS__
#define ENGINE_EACH(M, T, ...) __VA_OPT__(ENGINE_RESCAN(ENGINE_EACH_STEP(M, T, __VA_ARGS__)))
// ENGINE_EACH_AGAIN is kept apart from its parentheses so that it is called only in the next scan,
// where ENGINE_EACH_STEP may expand again. With a, b this gives M(T, a) and a pending step for b,
// which gives M(T, b) and ends, as nothing follows.
#define ENGINE_EACH_STEP(M, T, first, ...) \
    M(T, first) __VA_OPT__(ENGINE_EACH_AGAIN ENGINE_PARENS(M, T, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH_STEP

// The extra step expands __COUNTER__ before ## joins it; joined directly, the names would all be
// kAtStartup__COUNTER__ and clash.
#define ENGINE_JOIN(a, b) ENGINE_JOIN_NOW(a, b)
#define ENGINE_JOIN_NOW(a, b) a##b

/// Declares a variable of a new name, so that its initialiser runs before main.
#define ENGINE_AT_STARTUP [[maybe_unused]] static const bool ENGINE_JOIN(kAtStartup, __COUNTER__)

// Expands inside T::Describe, a member of T, so private fields can be named.
#define ENGINE_ADD_FIELD(T, member) type.Add(#member, &T::member);
// Without fields no Describe is defined here, which leaves room for a handwritten one.
#define ENGINE_TYPE(T, Base, ...)                                \
    __VA_OPT__(void T::Describe(::engine::TypeBuilder<T>& type){ \
        ENGINE_EACH(ENGINE_ADD_FIELD, T, __VA_ARGS__)})          \
    ENGINE_AT_STARTUP = ::engine::RegisterType<T, Base>()

#define ENGINE_ENUMERATOR(T, name) {#name, T::name},
#define ENGINE_ENUM(T, ...) \
    ENGINE_AT_STARTUP = ::engine::RegisterEnum<T>({ENGINE_EACH(ENGINE_ENUMERATOR, T, __VA_ARGS__)})
