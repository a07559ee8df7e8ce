#pragma once

#include <charconv>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "game/data/text_tables/table_reader.h"

/// The whole text as a number, a colour or itself; nothing when it is not one.
template <class T>
std::optional<T> ParseCell(std::string_view text) {
    if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::integral<T>) {
        text = engine::Trim(text);
        if (text.starts_with('+')) text.remove_prefix(1);
        T number = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
        return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
    } else if constexpr (std::same_as<T, float>) {
        return engine::TryParseFloat(text);
    } else if constexpr (std::same_as<T, double>) {
        return engine::TryParseDouble(text);
    } else if constexpr (std::same_as<T, engine::Color>) {
        return engine::Color::Parse(engine::Trim(text));
    } else {
        return T::TryParse(text);
    }
}

/// Reads the cells of one row of a text table into typed fields. A cell that does not fit is
/// complained of, and leaves its field as it was.
class RowReader {
public:
    RowReader(const Tools::ExcelTable& table, int index) : m_Table(table), m_Index(index) {}
    virtual ~RowReader() = default;

    virtual std::string_view Text(std::string_view column) const {
        return m_Table.GetTextByRowIndexCellName(m_Index, column);
    }

    /// A whole number ends at the cell's first point.
    template <class T>
    void Read(std::string_view column, T& field) const {
        std::string_view text = Text(column);
        if constexpr (std::integral<T>) text = text.substr(0, text.find('.'));
        Convert(column, text, field);
    }
    /// "1,2,3"; an empty cell is an empty list.
    void Read(std::string_view column, std::vector<int>& field) const;
    /// "x|y|z".
    void Read(std::string_view column, engine::Vec3& field) const;

    int Int(std::string_view column) const;

    /// The filled cells of the columns "block1" to "block99".
    std::vector<int> Blocks() const;

protected:
    /// Warns.
    virtual void Complain(const std::string& message) const;

    const Tools::ExcelTable& m_Table;
    int m_Index;

private:
    template <class T>
    void Convert(std::string_view column, std::string_view text, T& field) const {
        if (auto value = ParseCell<T>(text))
            field = std::move(*value);
        else
            ComplainOf(column, std::same_as<T, engine::Color> ? "a colour" : "a number");
    }
    void ComplainOf(std::string_view column, std::string_view wanted) const;
};
