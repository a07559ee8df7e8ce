/*
 * Holds nothing, a bool, an integer, a real, a text, a list or a map in one variant, converts
 * between the simple kinds, edits maps by key and turns the whole into bytes and back. A map is a
 * sequence of pairs searched from the front, so it keeps its order and a lookup takes time in
 * proportion to its size. Encode writes the index of the held alternative as a tag, and Decode
 * chooses by that tag what to read, both recursing through lists and maps.
 */
#include "engine/base/value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Decode calls itself for each level, so without a limit deeply nested data could exhaust the
// stack.
constexpr int kDeepestNesting = 200;

/// In the order of the variant's alternatives.
enum class Tag : uint8_t { Null, Bool, Integer, Real, Text, List, Map };

// "Whole" means the whole text and not a whole number, as this also parses doubles. Blanks, a
// leading plus and trailing characters give nothing: "5" parses, " 5" and "5px" do not.
template <class Number>
std::optional<Number> ParseWhole(const std::string& text) {
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc{} || end != last) return std::nullopt;
    return number;
}

}  // namespace

Value::Value() = default;
Value::Value(bool value) : m_Data(value) {}
Value::Value(int64_t value) : m_Data(value) {}
Value::Value(double value) : m_Data(value) {}
Value::Value(const char* text) : m_Data(std::string(text)) {}
Value::Value(std::string text) : m_Data(std::move(text)) {}
Value::Value(List list) : m_Data(std::move(list)) {}
Value::Value(Map map) : m_Data(std::move(map)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// Text must be exactly "true" or "false", in lower case. Numbers do not convert, so 1 is not true.
std::optional<bool> Value::ToBool() const {
    if (const auto* flag = If<bool>()) return *flag;
    const auto* text = If<std::string>();
    if (text && (*text == "true" || *text == "false")) return *text == "true";
    return std::nullopt;
}

std::optional<int64_t> Value::ToInteger() const {
    if (const auto* integer = If<int64_t>()) return *integer;
    if (const auto* text = If<std::string>()) return ParseWhole<int64_t>(*text);
    const auto* real = If<double>();
    // The range is checked before the cast, which is undefined for a double that does not fit. NaN
    // fails the comparison. 3.0 gives 3, and 3.5 gives nothing.
    if (real && std::abs(*real) < 0x1p63 && std::trunc(*real) == *real)
        return static_cast<int64_t>(*real);
    return std::nullopt;
}

std::optional<double> Value::ToReal() const {
    if (const auto* real = If<double>()) return *real;
    // Integers beyond 2^53 may be rounded, as a double cannot hold them all.
    if (const auto* integer = If<int64_t>()) return static_cast<double>(*integer);
    if (const auto* text = If<std::string>()) return ParseWhole<double>(*text);
    return std::nullopt;
}

// Gives the first entry with this key, and null when the value is no map.
const Value* Value::Find(std::string_view key) const {
    if (const auto* map = If<Map>())
        for (const auto& [name, value] : *map)
            if (name == key) return &value;
    return nullptr;
}

Value* Value::Find(std::string_view key) {
    // as_const picks the const overload; without it this function would call itself without end.
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

Value& Value::Set(std::string_view key, Value value) {
    // An existing entry is overwritten where it stands and keeps its place in the order; a new key
    // goes to the end.
    if (Value* existing = Find(key)) return *existing = std::move(value);
    // Anything that is not a map, be it null, a text or a list, is discarded and replaced by an
    // empty map.
    if (!If<Map>()) m_Data = Map{};
    return If<Map>()->emplace_back(key, std::move(value)).second;
}

std::optional<Value> Value::Take(std::string_view key) {
    Value* entry = Find(key);
    if (!entry) return std::nullopt;
    // Moved out before the erase destroys the entry. The erase drops every entry with this key,
    // though only the first one's value is returned.
    Value taken = std::move(*entry);
    std::erase_if(*If<Map>(), [key](const auto& pair) { return pair.first == key; });
    return taken;
}

// A short form for messages: simple values are shown in full and text in quotes, but a list shows
// only its length and a map nothing of its content.
std::string Value::Summary() const {
    switch (static_cast<Tag>(m_Data.index())) {
        case Tag::Null: return "nothing";
        case Tag::Bool: return fmt::format("{}", *If<bool>());
        case Tag::Integer: return fmt::format("{}", *If<int64_t>());
        case Tag::Real: return fmt::format("{}", *If<double>());
        case Tag::Text: return fmt::format("'{}'", *If<std::string>());
        case Tag::List: return fmt::format("a list of {}", If<List>()->size());
        case Tag::Map: break;
    }
    return "a map";
}

void Value::Encode(ByteWriter& writer) const {
    const auto tag = static_cast<Tag>(m_Data.index());
    // The tag comes first because Decode needs it to know what follows. A list holding just true
    // becomes tag 5, a count of 1, tag 1 and the byte 1. Reordering the alternatives or the tags
    // would change the meaning of data already written.
    writer.Write(tag);
    switch (tag) {
        case Tag::Null: break;
        case Tag::Bool: writer.Write<uint8_t>(*If<bool>()); break;
        case Tag::Integer: writer.Write(*If<int64_t>()); break;
        case Tag::Real: writer.Write(*If<double>()); break;
        case Tag::Text: writer.WriteString(*If<std::string>()); break;
        case Tag::List:
            writer.WriteCount(If<List>()->size());
            for (const Value& item : *If<List>()) item.Encode(writer);
            break;
        case Tag::Map:
            writer.WriteCount(If<Map>()->size());
            for (const auto& [key, value] : *If<Map>()) {
                writer.WriteString(key);
                value.Encode(writer);
            }
            break;
    }
}

Value Value::Decode(ByteReader& reader) { return Decode(reader, 0); }

Value Value::Decode(ByteReader& reader, int depth) {
    // The outermost value has depth 0, so a value inside 200 containers still decodes and one
    // inside 201 throws.
    if (depth > kDeepestNesting) throw DataError("The data is nested too deeply.");
    const auto tag = reader.Read<Tag>();
    switch (tag) {
        case Tag::Null: return {};
        case Tag::Bool: return reader.Read<uint8_t>() != 0;
        case Tag::Integer: return reader.Read<int64_t>();
        case Tag::Real: return reader.Read<double>();
        case Tag::Text: return reader.ReadString();
        case Tag::List: {
            List list;
            // The list grows item by item; the count comes from the data, and no memory is
            // reserved on the strength of it.
            for (size_t left = reader.ReadCount(); left > 0; --left)
                list.push_back(Decode(reader, depth + 1));
            return list;
        }
        case Tag::Map: {
            Map map;
            for (size_t left = reader.ReadCount(); left > 0; --left) {
                // Read in a statement of its own, since the order in which function arguments are
                // evaluated is not fixed, and the value could otherwise be read before its key.
                std::string key = reader.ReadString();
                map.emplace_back(std::move(key), Decode(reader, depth + 1));
            }
            return map;
        }
    }
    // A tag above 6 matches no case and ends up here.
    throw DataError(fmt::format("{} is no kind of value.", static_cast<int>(tag)));
}

}  // namespace engine
