#include "tools/content/models/entry.h"

#include <fmt/format.h>
#include <stdexcept>

namespace content {

Entry Entry::Parse(const std::string& text, const std::string& file) {
    try { return {YAML::Load(text), file}; } catch (YAML::Exception& e) { throw std::runtime_error(file + e.what()); }
}
Entry Entry::operator[](const std::string& key) const {
    if (!Has(key)) Fail(fmt::format("'{}' is missing", key));
    return {m_Node[key], m_File};
}
std::vector<Entry> Entry::Items() const {
    if (m_Node.IsMap()) return {*this};
    if (!m_Node.IsSequence()) Fail("expected a list");
    std::vector<Entry> items;
    for (const YAML::Node& item : m_Node) items.push_back({item, m_File});
    return items;
}
std::vector<Entry> Entry::Items(const std::string& key) const { return Has(key) ? (*this)[key].Items() : std::vector<Entry>{}; }
std::vector<std::string> Entry::Keys() const {
    if (!m_Node.IsMap()) Fail("expected a map");
    std::vector<std::string> keys;
    for (const auto& pair : m_Node) keys.push_back(pair.first.Scalar());
    return keys;
}
void Entry::AllowOnly(const std::vector<std::string_view>& keys) const {
    for (const std::string& key : Keys())
        if (std::ranges::find(keys, key) == keys.end()) (*this)[key].Fail(fmt::format("unknown field '{}'", key));
}
std::string Entry::Text() const { if (!m_Node.IsScalar()) Fail("expected a text"); return m_Node.Scalar(); }
float Entry::Number() const { float v = 0; if (!YAML::convert<float>::decode(m_Node, v)) Fail("expected a number"); return v; }
std::vector<float> Entry::Numbers(size_t count) const {
    if (m_Node.IsScalar()) return std::vector<float>(count, Number());
    std::vector<float> numbers;
    for (const Entry& item : Items()) numbers.push_back(item.Number());
    if (numbers.size() != count) Fail(fmt::format("expected {} numbers", count));
    return numbers;
}
engine::Vec2 Entry::Pair() const { const auto n = Numbers(2); return {n[0], n[1]}; }
engine::Vec3 Entry::Triple() const { const auto n = Numbers(3); return {n[0], n[1], n[2]}; }
std::string Entry::Text(const std::string& key, const std::string& otherwise) const { return Has(key) ? (*this)[key].Text() : otherwise; }
float Entry::Number(const std::string& key, float otherwise) const { return Has(key) ? (*this)[key].Number() : otherwise; }
engine::Vec2 Entry::Pair(const std::string& key, engine::Vec2 otherwise) const { return Has(key) ? (*this)[key].Pair() : otherwise; }
engine::Vec3 Entry::Triple(const std::string& key, engine::Vec3 otherwise) const { return Has(key) ? (*this)[key].Triple() : otherwise; }
void Entry::Fail(const std::string& message) const { throw std::runtime_error(fmt::format("{}:{}: {}", m_File, m_Node.Mark().line + 1, message)); }

}  // namespace content
