/*
 * Wraps a parsed value so that model builders can read it with checks. An `Entry` is only a
 * pointer into the value tree, and looking up a key or item gives another pointer into the same
 * tree. Errors are reported at the origin of the value concerned, and the keyed readers build on
 * the plain ones.
 */
#include "tools/content/models/entry.h"

#include <fmt/format.h>

#include "tools/content/error.h"
#include "tools/content/yaml.h"

namespace content {

Entry Entry::operator[](const std::string& key) const {
    if (!Has(key)) Fail(fmt::format("'{}' is missing.", key));
    return Entry(*m_Value->Find(key));
}

std::vector<Entry> Entry::Items() const {
    // A lone map has to be caught here, before `ListOf` is asked for a list.
    if (m_Value->If<engine::Value::Map>()) return {*this};
    std::vector<Entry> items;
    for (const engine::Value& item : ListOf(*m_Value)) items.emplace_back(item);
    return items;
}

std::vector<Entry> Entry::Items(const std::string& key) const {
    return Has(key) ? (*this)[key].Items() : std::vector<Entry>{};
}

std::vector<std::string> Entry::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : MapOf(*m_Value)) keys.push_back(key);
    return keys;
}

void Entry::AllowOnly(const std::vector<std::string_view>& keys) const {
    // The error is raised on the unknown field's own value, so it points there and not at the map
    // around it.
    for (const std::string& key : Keys())
        if (std::ranges::find(keys, key) == keys.end())
            (*this)[key].Fail(fmt::format("Unknown field '{}'.", key));
}

const std::string& Entry::Text() const { return TextOf(*m_Value); }

float Entry::Number() const {
    const auto number = m_Value->ToReal();
    if (!number) Fail(fmt::format("Expected a number, found {}.", m_Value->Summary()));
    return static_cast<float>(*number);
}

std::vector<float> Entry::Numbers(size_t count) const {
    // A lone number arrives as text: `0.3` with a count of 2 gives 0.3 twice.
    if (m_Value->If<std::string>()) return std::vector<float>(count, Number());
    std::vector<float> numbers;
    for (const Entry& item : Items()) numbers.push_back(item.Number());
    // `Pair` and `Triple` index the result unchecked and rely on this.
    if (numbers.size() != count) Fail(fmt::format("Expected {} numbers.", count));
    return numbers;
}

engine::Vec2 Entry::Pair() const {
    const auto n = Numbers(2);
    return {n[0], n[1]};
}

engine::Vec3 Entry::Triple() const {
    const auto n = Numbers(3);
    return {n[0], n[1], n[2]};
}

std::string Entry::Text(const std::string& key, const std::string& otherwise) const {
    // The default stands in only for a missing key; a malformed value still throws.
    return Has(key) ? (*this)[key].Text() : otherwise;
}

float Entry::Number(const std::string& key, float otherwise) const {
    return Has(key) ? (*this)[key].Number() : otherwise;
}

engine::Vec2 Entry::Pair(const std::string& key, engine::Vec2 otherwise) const {
    return Has(key) ? (*this)[key].Pair() : otherwise;
}

engine::Vec3 Entry::Triple(const std::string& key, engine::Vec3 otherwise) const {
    return Has(key) ? (*this)[key].Triple() : otherwise;
}

void Entry::Fail(const std::string& message) const { FailAt(m_Value->origin, message); }

}  // namespace content
