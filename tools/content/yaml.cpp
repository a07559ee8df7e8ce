/*
 * Reads YAML into Values and fills in their variables. ParseYaml converts the parsed nodes and
 * stamps each with its file and line, which the other functions pass to FailAt when something does
 * not fit. Substitute works on a copy and leaves its input alone, while Define builds up the scope
 * that Substitute reads. TextOf, ListOf and MapOf are the checked ways into a Value.
 */
#include "tools/content/yaml.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "tools/content/error.h"

namespace content {
namespace {

using engine::Value;

Value Convert(const YAML::Node& node, const std::string& file, int line) {
    Value value;
    if (node.IsScalar()) {
        value = node.Scalar();
    } else if (node.IsSequence()) {
        Value::List list;
        // Marks count lines from 0, origins from 1. An item has its own line, while a map's value
        // gets the line of its key.
        for (const auto& item : node) list.push_back(Convert(item, file, item.Mark().line + 1));
        value = std::move(list);
    } else if (node.IsMap()) {
        value = Value::Map{};
        for (const auto& entry : node) {
            const std::string& key = entry.first.Scalar();
            const int keyLine = entry.first.Mark().line + 1;
            if (value.Find(key)) FailAt(OriginOf(file, keyLine), "'" + key + "' is given twice.");
            value.Set(key, Convert(entry.second, file, keyLine));
        }
    }
    value.origin = OriginOf(file, line);
    return value;
}

// A dollar sign, a letter, then letters, digits or underscores to the end. So $car_2 is a
// variable, while $5 and $a-b stay plain text.
bool IsVariable(std::string_view text) {
    const auto isNamePart = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])) &&
           std::ranges::all_of(text.substr(1), isNamePart);
}

const Value& Lookup(std::string_view name, const Variables& variables, const Value& where) {
    const auto found = variables.find(name);
    if (found == variables.end()) FailAt(where.origin, fmt::format("'${}' is not defined.", name));
    return found->second;
}

template <class T>
const T& Expect(const Value& value, std::string_view wanted) {
    // Callers get a reference, so an empty list or map must outlive the call. A null is not taken
    // as an empty text: TextOf throws for it.
    static const T empty;
    if (value.IsNull() && !std::is_same_v<T, std::string>) return empty;
    if (!value.If<T>())
        FailAt(value.origin, fmt::format("Expected {}, found {}.", wanted, value.Summary()));
    return *value.If<T>();
}

}  // namespace

Value ParseYaml(const std::string& text, const std::string& file) {
    try {
        return Convert(YAML::Load(text), file, 1);
    } catch (const YAML::Exception& failure) {
        FailAt(OriginOf(file, failure.mark.line + 1), failure.msg);
    }
}

Value Substitute(const Value& value, const Variables& variables) {
    Value result = value;
    if (auto* list = result.If<Value::List>()) {
        for (Value& item : *list) item = Substitute(item, variables);
    } else if (auto* map = result.If<Value::Map>()) {
        for (auto& [key, entry] : *map) entry = Substitute(entry, variables);
    } else if (auto* text = result.If<std::string>()) {
        // The variable's value is returned whole, so a lone $name can become a list or a map.
        if (IsVariable(*text)) return Lookup(text->substr(1), variables, value);
        for (size_t open = 0; (open = text->find("${", open)) != std::string::npos;) {
            const size_t close = text->find('}', open);
            if (close == std::string::npos) FailAt(value.origin, "A '${' is not closed.");
            const std::string name = text->substr(open + 2, close - open - 2);
            const std::string& inserted = TextOf(Lookup(name, variables, value));
            text->replace(open, close + 1 - open, inserted);
            // Going on behind the inserted text keeps it from being searched again. With nn as 01,
            // "car_${nn}" has open 4 and close 8; five characters give way to two, and the search
            // resumes at 6.
            open += inserted.size();
        }
    }
    return result;
}

// Entries are set in the map's order, so one can use those before it. An entry that names itself
// sees the earlier value: with x as "a", x: "${x}b" gives "ab".
void Define(Variables& variables, const Value& map) {
    for (const auto& [name, value] : MapOf(map))
        variables.insert_or_assign(name, Substitute(value, variables));
}

const std::string& TextOf(const Value& value) { return Expect<std::string>(value, "a text"); }
const Value::List& ListOf(const Value& value) { return Expect<Value::List>(value, "a list"); }
const Value::Map& MapOf(const Value& value) { return Expect<Value::Map>(value, "a map"); }

}  // namespace content
