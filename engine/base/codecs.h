/*
 * Converts decimals, dates, optionals and maps to and from a Value. Read fills an existing object
 * and hands a value of the wrong shape to detail::Mismatch; Write builds what Read takes. The two
 * containers pass their elements on to ReadValue and WriteValue, and offer ForEach and Insert to
 * walk and fill them by text key.
 */
#pragma once

// Further kinds of field, for the few described types that have them.

#include <map>

#include "engine/base/date_time.h"
#include "engine/base/decimal.h"
#include "engine/base/describe.h"
#include "engine/base/format.h"

namespace engine {

/// Stored as its digits.
template <>
struct Codec<Decimal> {
    static void Read(Decimal& number, const Value& value, ReadContext& context) {
        const auto* text = value.If<std::string>();
        // Only text is taken; a Value that holds a number is a mismatch, and `number` is not
        // assigned.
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
        // Starts from the present ticks, so the date stays as it is if ReadValue leaves them
        // alone.
        int64_t ticks = date.Ticks();
        ReadValue(ticks, value, context);
        date = DateTime::FromTicks(ticks);
    }
    static Value Write(DateTime date) { return date.Ticks(); }
};

template <class T>
struct Codec<std::optional<T>> {
    static constexpr auto kKind = Type::Kind::Optional;
    using Element = T;
    static void Read(std::optional<T>& item, const Value& value, ReadContext& context) {
        if (value.IsNull()) return item.reset();
        // The emplace makes a new T, so nothing of an earlier item shows through.
        ReadValue(item.emplace(), value, context);
    }
    // An item that itself writes null reads back as no item, as an empty optional inside an
    // optional does.
    static Value Write(const std::optional<T>& item) { return item ? WriteValue(*item) : Value(); }
    static void ForEach(const std::optional<T>& item, const Type::Visit& visit) {
        // The single element has no key, so the visitor gets an empty one.
        if (item) visit({}, &*item);
    }
    static void Insert(std::optional<T>& into, const std::string&, T item) {
        into = std::move(item);
    }
};

/// Stored as a list of [key, value].
template <class K, class V>
struct Codec<std::map<K, V>> {
    static constexpr auto kKind = Type::Kind::Dictionary;
    using Element = V;
    static void Read(std::map<K, V>& map, const Value& value, ReadContext& context) {
        const auto* entries = value.If<Value::List>();
        if (!entries) return detail::Mismatch(value, context, "a list");
        // Cleared only once the value proves to be a list. A bad entry later on ends the read but
        // keeps the entries before it.
        map.clear();
        for (const Value& entry : *entries) {
            const auto* pair = entry.If<Value::List>();
            if (!pair || pair->size() != 2) return detail::Mismatch(entry, context, "a pair");
            K key{};
            ReadValue(key, pair->front(), context);
            // When a key comes twice, the second value is read over the first one's item.
            ReadValue(map[key], pair->back(), context);
        }
    }
    static Value Write(const std::map<K, V>& map) {
        Value::List entries;
        // Pairs let keys be of any kind that WriteValue takes: a map from 1 to "a" becomes [[1,
        // "a"]].
        for (const auto& [key, item] : map)
            entries.emplace_back(Value::List{WriteValue(key), WriteValue(item)});
        return entries;
    }
    static void ForEach(const std::map<K, V>& map, const Type::Visit& visit) {
        for (const auto& [key, item] : map) visit(ToText(key), &item);
    }
    static void Insert(std::map<K, V>& map, const std::string& key, [[maybe_unused]] V item) {
        // Text is not turned back into other kinds of key, although ForEach shows each key as
        // text.
        if constexpr (std::is_same_v<K, std::string>)
            map.insert_or_assign(key, std::move(item));
        else
            throw DataError("The key '" + key + "' cannot go into a map without text keys.");
    }
};

}  // namespace engine
