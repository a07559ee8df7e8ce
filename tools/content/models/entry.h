#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/value.h"

namespace content {

/// A value in a model's description. What is missing or malformed throws Error.
class Entry {
public:
    /// The value must outlive the entry and all entries taken from it.
    explicit Entry(const engine::Value& value) : m_Value(&value) {}
    explicit Entry(engine::Value&&) = delete;

    bool Has(const std::string& key) const { return m_Value->Find(key) != nullptr; }
    Entry operator[](const std::string& key) const;

    /// The items of a list; a lone map counts as a list of one.
    std::vector<Entry> Items() const;
    /// The items under a key; none without the key.
    std::vector<Entry> Items(const std::string& key) const;
    std::vector<std::string> Keys() const;
    void AllowOnly(const std::vector<std::string_view>& keys) const;

    const std::string& Text() const;
    float Number() const;
    /// A list of `count` numbers; a lone number stands for all of them.
    std::vector<float> Numbers(size_t count) const;
    engine::Vec2 Pair() const;
    engine::Vec3 Triple() const;

    std::string Text(const std::string& key, const std::string& otherwise) const;
    float Number(const std::string& key, float otherwise) const;
    engine::Vec2 Pair(const std::string& key, engine::Vec2 otherwise) const;
    engine::Vec3 Triple(const std::string& key, engine::Vec3 otherwise) const;

    [[noreturn]] void Fail(const std::string& message) const;

private:
    const engine::Value* m_Value;
};

}  // namespace content
