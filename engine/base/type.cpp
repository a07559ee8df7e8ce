/*
 * Keeps the registry of described types and walks the chain of bases to cast objects and to find,
 * read, write and copy their fields. Register files each type under its type_info, full name and
 * short name, which the two Find functions search. A field is located from an object of its owner
 * type, so inherited fields need a cast up the chain first. ReadContext holds the default answers
 * to trouble while reading, which end in a DataError unless Fail is overridden.
 */
#include "engine/base/type.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/describe.h"

namespace engine {
namespace {

struct Registry {
    // The keys here and in byShortName are views into each Type's own name, so a registered Type
    // must stay alive, in place and unrenamed.
    std::map<std::string_view, const Type*> byName;
    std::multimap<std::string_view, const Type*> byShortName;
    std::unordered_map<std::type_index, const Type*> byInfo;
};

Registry& TheRegistry() {
    // Made on first use, so types can register during static initialisation whatever order the
    // source files are initialised in.
    static Registry registry;
    return registry;
}

}  // namespace

std::string FullTypeName(const std::type_info& info) {
    // The demangler returns memory from malloc, hence free, or null on failure, when the raw name
    // serves instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : info.name();
    // The order matters: once "::" had become a dot, the first pattern would no longer match.
    // "engine::(anonymous namespace)::State" becomes "engine.State".
    const std::pair<std::string_view, std::string_view> replacements[] = {
        {"(anonymous namespace)::", ""}, {"::", "."}};
    for (const auto& [from, to] : replacements)
        for (size_t at; (at = name.find(from)) != std::string::npos;)
            name.replace(at, from.size(), to);
    return name;
}

void detail::Register(Type& type) {
    Registry& registry = TheRegistry();
    // The first registration of a type wins. Going on with a repeat would add a second entry to
    // byShortName and make the short name ambiguous.
    if (!registry.byInfo.emplace(*type.info, &type).second) return;
    registry.byName.emplace(type.name, &type);
    registry.byShortName.emplace(type.ShortName(), &type);
}

void ReadContext::Fail(const Value&, const std::string& message) { throw DataError(message); }

void ReadContext::UnknownField(const Value& where, const Type& type, const std::string& key) {
    std::string known;
    for (const Field* field : type.AllFields()) known += (known.empty() ? "" : ", ") + field->name;
    Fail(where, fmt::format("{} has no field '{}'; it has: {}.", type.ShortName(), key, known));
}

Object* ReadContext::FindObject(const Value& name, const Type&) {
    Fail(name, fmt::format("No node can be named here, but {} is.", name.Summary()));
    // Reached only when an overridden Fail returns; the caller then gets null.
    return nullptr;
}

std::shared_ptr<Object> ReadContext::FindAsset(const Value& name, const Type&) {
    Fail(name, fmt::format("No asset can be named here, but {} is.", name.Summary()));
    return nullptr;
}

const Type* Type::Find(std::string_view name) {
    const Registry& registry = TheRegistry();
    if (const auto full = registry.byName.find(name); full != registry.byName.end())
        return full->second;
    // A short name shared by several types finds none of them, rather than an arbitrary one.
    return registry.byShortName.count(name) == 1 ? registry.byShortName.find(name)->second
                                                 : nullptr;
}

const Type* Type::Find(const std::type_info& info) {
    const auto& byInfo = TheRegistry().byInfo;
    const auto found = byInfo.find(info);
    return found == byInfo.end() ? nullptr : found->second;
}

std::vector<const Type*> Type::All() {
    std::vector<const Type*> all;
    for (const auto& [name, type] : TheRegistry().byName) all.push_back(type);
    return all;
}

std::string_view Type::ShortName() const {
    // The search for the last dot starts at the first '<', so dots in template arguments do not
    // count: "engine.Box<engine.Item>" gives "Box<engine.Item>". Without a dot, npos + 1 is 0 and
    // the whole name remains.
    return std::string_view(name).substr(name.rfind('.', name.find('<')) + 1);
}

bool Type::Is(const Type& other) const { return this == &other || (base && base->Is(other)); }

void* Type::CastTo(const Type& other, void* object) const {
    // Climbs one base at a time, since a base may lie at another address within the object and
    // each toBase knows only its own step.
    if (this == &other) return object;
    return base ? base->CastTo(other, toBase(object)) : nullptr;
}

const Field* Type::FindField(std::string_view fieldName) const {
    for (const Field& field : fields)
        if (field.name == fieldName) return &field;
    return base ? base->FindField(fieldName) : nullptr;
}

std::vector<const Field*> Type::AllFields() const {
    auto all = base ? base->AllFields() : std::vector<const Field*>();
    for (const Field& field : fields) all.push_back(&field);
    return all;
}

void* Type::Locate(const Field& field, void* object) const {
    // The field must belong to this type or one of its bases, as CastTo gives null for any other
    // owner.
    return field.locate(CastTo(*field.owner, object));
}

void Type::ReadFields(void* object, const Value& value, ReadContext& context) const {
    // Null counts as a record with no entries, so the object keeps all it has.
    if (value.IsNull()) return;
    const auto* map = value.If<Value::Map>();
    if (!map) return detail::Mismatch(value, context, fmt::format("the fields of {}", ShortName()));
    for (const auto& [key, entry] : *map) {
        // Goes through the entries in the order of the data and not of the fields, so for a
        // repeated key the later entry is read last.
        if (const Field* field = FindField(key))
            field->type->read(Locate(*field, object), entry, context);
        else
            context.UnknownField(entry, *this, key);
    }
}

Value Type::WriteFields(const void* object) const {
    Value::Map map;
    // The const_cast is there because locate takes a mutable pointer; the address goes on to
    // `write` as const.
    for (const Field* field : AllFields())
        map.emplace_back(field->name,
                         field->type->write(Locate(*field, const_cast<void*>(object))));
    return map;
}

void Type::CopyFields(void* to, const void* from, const Relink& relink) const {
    void* source = const_cast<void*>(from);
    // Each level copies its own fields from pointers already cast to that level, so locate needs
    // no further cast here.
    if (base) base->CopyFields(toBase(to), toBase(source), relink);
    for (const Field& field : fields)
        field.type->copy(field.locate(to), field.locate(source), relink);
}

}  // namespace engine
