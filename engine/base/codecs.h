#pragma once

// Further kinds of field, for the few described types that have them.

#include <map>

#include "engine/base/date_time.h"
#include "engine/base/decimal.h"
#include "engine/base/describe.h"

namespace engine {

/// Stored as its digits.
template <>
struct Codec<Decimal> {
    static void Read(Decimal& number, const Value& value, ReadContext& context) {
        const auto* text = value.If<std::string>();
        const auto read = text ? Decimal::TryParse(*text) : std::nullopt;
        if (!read) return detail::Mismatch(value, context, "a decimal number");
        number = *read;
    }
    static Value Write(const Decimal& number) { return number.ToString(); }
};

/// Stored as its ticks.
template <>
struct Codec<DateTime> {
    static void Read(DateTime& date, const Value& value, ReadContext& context) {
        int64_t ticks = date.Ticks();
        ReadValue(ticks, value, context);
        date = DateTime::FromTicks(ticks);
    }
    static Value Write(DateTime date) { return date.Ticks(); }
};

/// Stored as a list of [key, value].
template <class K, class V>
struct Codec<std::map<K, V>> {
    static void Read(std::map<K, V>& map, const Value& value, ReadContext& context) {
        const auto* entries = value.If<Value::List>();
        if (!entries) return detail::Mismatch(value, context, "a list");
        map.clear();
        for (const Value& entry : *entries) {
            const auto* pair = entry.If<Value::List>();
            if (!pair || pair->size() != 2) return detail::Mismatch(entry, context, "a pair");
            K key{};
            ReadValue(key, pair->front(), context);
            ReadValue(map[key], pair->back(), context);
        }
    }
    static Value Write(const std::map<K, V>& map) {
        Value::List entries;
        for (const auto& [key, item] : map)
            entries.emplace_back(Value::List{WriteValue(key), WriteValue(item)});
        return entries;
    }
};

}  // namespace engine
