#include "framework/core/utility/reflection_utility.h"

#include <unordered_map>

#include "engine/base/statics.h"
#include "engine/base/text.h"
#include "framework/core/log.h"

namespace Bastrel {

const KeyValuePairComparer KeyValuePairComparer::Default;

size_t KeyValuePairComparer::operator()(const Pair& pair) const {
    return std::hash<const void*>()(pair.first) ^ std::hash<std::string>()(pair.second);
}

int KeyValuePairComparer::Compare(const Pair& a, const Pair& b) const {
    if (a.first != b.first) return a.first ? 1 : -1;
    return a.second.compare(b.second);
}

namespace ReflectionUtility {
namespace {

using engine::Field;
using engine::Type;

// Keyed by the source's type: the address of an instance may later hold one of another type.
auto& _fieldInfoFromPaths =
    engine::GameStatic<std::unordered_map<KeyValuePairComparer::Pair, const Field*,
                                          KeyValuePairComparer, KeyValuePairComparer>>();

bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

const Field* FollowPath(const Type* type, std::string_view path) {
    const Field* field = nullptr;
    for (const std::string_view name : engine::Split(path, '.')) {
        field = type ? type->FindField(name) : nullptr;
        type = field ? field->type : nullptr;
    }
    return field;
}

}  // namespace

std::string GetFullName(const std::type_info& type, std::string_view name) {
    const std::string fullName = engine::FullTypeName(type);
    return name.empty() ? fullName : engine::Format("{0}.{1}", fullName, name);
}

std::string GetFullName(const Type* type, std::string_view name) {
    if (type) return GetFullName(*type->info, name);
    Log::Warning("Type is invalid.");
    return {};
}

// The game is linked as one code module with the framework, so the look-up among the framework's
// types and the one qualified by that module are one: by the full name as given. The registry is
// whole before main and keyed by that name, so it needs no cache of hits in front of it.
const Type* GetType(std::string_view typeName) {
    if (typeName.empty()) {
        Log::Warning("Type name is invalid.");
        return nullptr;
    }
    // The registry also takes a short name that only one type has.
    const Type* type = Type::Find(typeName);
    return type && type->name == typeName ? type : nullptr;
}

bool DerivesFrom(const Type& type, const std::type_info& base) {
    return *type.info == base || (type.base && DerivesFrom(*type.base, base));
}

std::vector<std::string> AllAssemblies() { return {"Corvane"}; }
std::vector<const Type*> AllTypes() { return Type::All(); }

std::string FieldNameForDisplay(std::string_view fieldName) {
    fieldName.remove_prefix(fieldName.starts_with("m_") ? 2 : fieldName.starts_with('_') ? 1 : 0);
    std::string label;
    for (size_t i = 0; i < fieldName.size(); ++i) {
        const bool besideSmall = (i > 0 && IsSmall(fieldName[i - 1])) ||
                                 (i + 1 < fieldName.size() && IsSmall(fieldName[i + 1]));
        if (IsCapital(fieldName[i]) && besideSmall) label += ' ';
        label += fieldName[i];
    }
    return label.erase(0, label.find_first_not_of(" \t"));
}

const Field* GetFieldInfoFromPath(TypedObject source, std::string_view path) {
    const auto [entry, isNew] = _fieldInfoFromPaths.try_emplace({source.type, std::string(path)});
    if (isNew) entry->second = FollowPath(source.type, path);
    return entry->second;
}

TypedObject GetFieldValue(TypedObject source, std::string_view name) {
    const Field* field = source && source.type ? source.type->FindField(name) : nullptr;
    if (!field) return {};
    return {field->type, source.type->Locate(*field, source.address)};
}

void* GetFieldValueFromPath(void* source, const Type*& baseType, std::string_view path) {
    TypedObject value{baseType, source};
    for (const std::string_view name : engine::Split(path, '.')) value = GetFieldValue(value, name);
    baseType = value.type;
    return value.address;
}

TypedObject GetParentObject(std::string_view path, TypedObject obj) {
    auto names = engine::Split(path, '.');
    names.pop_back();
    for (const std::string_view name : names)
        if (const TypedObject value = GetFieldValue(obj, name)) obj = value;
    return obj;
}

std::string GetFieldPath(TypedObject source, const void* field, const std::type_info& fieldType) {
    if (!source.type) return {};
    for (const Field* candidate : source.type->AllFields()) {
        const TypedObject value = GetFieldValue(source, candidate->name);
        if (value.address == field && *value.type->info == fieldType) return candidate->name;
        if (const std::string rest = GetFieldPath(value, field, fieldType); !rest.empty())
            return candidate->name + "." + rest;
    }
    return {};
}

}  // namespace ReflectionUtility
}  // namespace Bastrel
