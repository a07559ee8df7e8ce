#pragma once

// The type registry, as its users see it. To describe a type, see engine/base/describe.h.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;
class Type;
class Value;
template <class T>
class TypeBuilder;

/// The name with its namespaces and outer classes, joined by dots: "Bastrel.CoreMod".
std::string FullTypeName(const std::type_info& info);

struct Field {
    std::string name;
    const Type* type = nullptr;
    const Type* owner = nullptr;

    /// The field's address within an object of the type `owner`.
    std::function<void*(void* object)> locate;
};

/// What reading a value may need from its surroundings.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// Told of a value that does not fit. Throws DataError; if an override returns, the field
    /// keeps what it had and reading goes on.
    virtual void Fail(const Value& where, const std::string& message);

    /// Told of a key that is no field of `type`. Fails, unless overridden.
    virtual void UnknownField(const Value& where, const Type& type, const std::string& key);

    /// The node or component, and the asset, that `name` stands for. Both fail unless overridden.
    virtual Object* FindObject(const Value& name, const Type& type);
    virtual std::shared_ptr<Object> FindAsset(const Value& name, const Type& type);
};

/// In a copy of a group of objects, gives the counterpart of a member; others stay themselves.
using Relink = std::function<Object*(Object*)>;

class Type {
public:
    enum class Kind {
        Boolean,
        Integer,
        Real,
        Text,
        Enum,
        List,        ///< std::vector of `element`.
        Dictionary,  ///< std::map to `element`.
        Optional,    ///< std::optional of `element`.
        Record,      ///< Made of `fields`.
        Link,        ///< Ref to `element`.
        Asset,       ///< std::shared_ptr to `element`.
        Custom,      ///< Has a Codec of its own, as vectors and colours do.
    };

    struct Enumerator {
        std::string name;
        int64_t value;
    };

    /// By full name, or by the last part of it when only one type ends so. Null when unknown.
    static const Type* Find(std::string_view name);

    /// Null for a type that was never described.
    static const Type* Find(const std::type_info& info);

    /// Every described type, ordered by name.
    static std::vector<const Type*> All();

    std::string_view ShortName() const;

    /// True for the type itself and for its described bases.
    bool Is(const Type& other) const;

    /// `object`, of this type, as an object of its base `other`; null when that is no base.
    void* CastTo(const Type& other, void* object) const;

    /// Looks here first, then in each base.
    const Field* FindField(std::string_view fieldName) const;

    /// The fields of the bases, then this type's own.
    std::vector<const Field*> AllFields() const;

    /// The address of `field` in `object`, which is of this type.
    void* Locate(const Field& field, void* object) const;

    /// A new object; null when the type cannot be made without arguments or is no `Base`.
    template <class Base>
    std::unique_ptr<Base> Create() const {
        const Type* wanted = Find(typeid(Base));
        if (!create || !wanted || !Is(*wanted)) return nullptr;
        return std::unique_ptr<Base>(static_cast<Base*>(CastTo(*wanted, create())));
    }

    // A record's fields, bases first. Reading leaves alone the fields that the value lacks.
    void ReadFields(void* object, const Value& value, ReadContext& context) const;
    Value WriteFields(const void* object) const;
    void CopyFields(void* to, const void* from, const Relink& relink) const;

    std::string name;  ///< See FullTypeName.
    const std::type_info* info = nullptr;
    Kind kind = Kind::Record;
    size_t size = 0;
    const Type* base = nullptr;
    const Type* element = nullptr;
    std::vector<Field> fields;  ///< Without those of the bases.
    std::vector<Enumerator> enumerators;

    void* (*create)() = nullptr;
    void (*destroy)(void* object) = nullptr;
    void* (*toBase)(void* object) = nullptr;
    bool (*isInstance)(const Object& object) = nullptr;  ///< Set for kinds of Object.
    void (*read)(void* object, const Value& value, ReadContext& context) = nullptr;
    Value (*write)(const void* object) = nullptr;
    void (*copy)(void* to, const void* from, const Relink& relink) = nullptr;

    // Of lists, dictionaries and optionals. Only a dictionary's items have keys. `insert` has
    // `fill` set a new item, and drops that when it returns false.
    using Visit = std::function<void(const std::string& key, const void* item)>;
    using Fill = std::function<bool(void* item)>;
    void (*forEach)(const void* container, const Visit& visit) = nullptr;
    void (*insert)(void* container, const std::string& key, const Fill& fill) = nullptr;
    void (*clear)(void* container) = nullptr;
};

}  // namespace engine
