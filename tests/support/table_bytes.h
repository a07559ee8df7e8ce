#pragma once

#include <bit>
#include <optional>
#include <string_view>
#include <variant>

#include "engine/base/bytes.h"

/// The bytes of a binary table as the game reads them: a count, then rows, all big-endian.
struct TableBytes {
    using Field = std::variant<int32_t, float, std::string_view>;

    explicit TableBytes(int32_t count) { Put(bytes, static_cast<uint32_t>(count), 4); }

    /// A row of these fields, whose length says `length` when it is given.
    TableBytes& Row(std::initializer_list<Field> fields, std::optional<int16_t> length = {}) {
        engine::Bytes row;
        for (const Field& field : fields) {
            if (const auto* number = std::get_if<int32_t>(&field))
                Put(row, static_cast<uint32_t>(*number), 4);
            else if (const auto* real = std::get_if<float>(&field))
                Put(row, std::bit_cast<uint32_t>(*real), 4);
            else
                Text(row, std::get<std::string_view>(field));
        }
        Put(bytes, static_cast<uint16_t>(length.value_or(static_cast<int16_t>(row.size() + 2))), 2);
        bytes.insert(bytes.end(), row.begin(), row.end());
        return *this;
    }

    engine::Bytes bytes;

private:
    static void Put(engine::Bytes& to, uint32_t value, int size) {
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) to.push_back(value >> shift);
    }
    static void Text(engine::Bytes& to, std::string_view text) {
        Put(to, static_cast<uint32_t>(text.size() + 2), 2);
        to.insert(to.end(), text.begin(), text.end());
    }
};
