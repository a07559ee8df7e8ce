#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/bytes.h"

namespace engine {

/// Data without a type of its own, shaped like JSON: what templates and records are read from.
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::vector<std::pair<std::string, Value>>;  ///< Keeps the order of its keys.

    Value();
    Value(bool value);
    template <std::integral T>
    Value(T value) : Value(static_cast<int64_t>(value)) {}
    Value(int64_t value);
    Value(double value);
    Value(const char* text);
    Value(std::string text);
    Value(List list);
    Value(Map map);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool IsNull() const { return m_Data.index() == 0; }

    /// The stored bool, int64_t, double, std::string, List or Map; null when it holds another.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&m_Data);
    }
    template <class T>
    T* If() {
        return std::get_if<T>(&m_Data);
    }

    // These also read text, such as "true" or "1.5", and give nothing when it does not fit.
    std::optional<bool> ToBool() const;
    std::optional<int64_t> ToInteger() const;
    std::optional<double> ToReal() const;

    /// The entry of a map; null when there is none or this is no map.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);

    /// Adds or replaces an entry, turning this into a map if it is none.
    Value& Set(std::string_view key, Value value);

    /// Removes an entry and returns it.
    std::optional<Value> Take(std::string_view key);

    /// A few words for an error message, such as "'abc'" or "a list".
    std::string Summary() const;

    void Encode(ByteWriter& writer) const;
    static Value Decode(ByteReader& reader);

    /// A number by which whoever parsed this can find its file and line again. Not encoded.
    int origin = 0;

private:
    static Value Decode(ByteReader& reader, int depth);

    std::variant<std::monostate, bool, int64_t, double, std::string, List, Map> m_Data;
};

}  // namespace engine
