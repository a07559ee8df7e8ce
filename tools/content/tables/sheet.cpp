/*
 * Turns tab-separated text into rows of cells under named columns, merges such tables and checks
 * their shape. Cells are found by column name, so two tables can be joined when their columns
 * stand in different orders. A row keeps the origin it came from, so that a mistake can be blamed
 * on its place.
 */
#include "tools/content/tables/sheet.h"

#include "engine/base/text.h"

namespace content {

using engine::Format;

Sheet Sheet::Read(Source& source, const std::string& path) {
    const std::string text = engine::ReplaceAll(source.ReadText(path), "\r", "");
    std::optional<Sheet> sheet;
    int number = 0;
    for (const std::string_view line : engine::Split(text, '\n')) {
        // Skipped lines count too, so that an origin gives the line's true place in the file.
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        const auto parts = engine::Split(line, '\t');
        Row row{{parts.begin(), parts.end()}, source.Origin(path, number)};
        if (sheet)
            sheet->rows.push_back(std::move(row));
        else
            sheet.emplace(std::move(row.cells), row.origin);
    }
    if (!sheet) FailAt(source.Origin(path, 1), "A table needs a line that names its columns.");
    return std::move(*sheet);
}

void Sheet::Append(const Sheet& other) {
    // Only other is checked here. A key that both tables hold shows up when CheckShape runs on the
    // merged one.
    other.CheckShape();
    for (const std::string& column : other.columns)
        if (!Has(column))
            FailAt(other.origin, Format("There is no column '{0}', only {1}.", column,
                                        engine::Join(columns, ", ")));
    for (const Row& row : other.rows) {
        Row& copy = rows.emplace_back(Row{{}, row.origin});
        // Cells are put in the order of these columns, and one that other lacks becomes empty:
        // with columns Id, Notes, Text, a row "Hi", "5" under Text, Id becomes "5", "", "Hi".
        for (const std::string& column : columns) copy.cells.emplace_back(other.Cell(row, column));
    }
}

bool Sheet::Has(std::string_view column) const { return std::ranges::count(columns, column) > 0; }

std::string_view Sheet::Cell(const Row& row, std::string_view column) const {
    const size_t index = std::ranges::find(columns, column) - columns.begin();
    // An unknown column gives columns.size() as its index, and a short row ends early: both stop
    // here, before cells is indexed.
    if (index >= std::min(columns.size(), row.cells.size())) return {};
    return row.cells[index];
}

void Sheet::CheckShape() const {
    for (const std::string& column : columns)
        if (std::ranges::count(columns, column) > 1)
            FailAt(origin, Format("The column '{0}' is named twice.", column));

    std::map<std::string_view, int> keys;
    for (const Row& row : rows) {
        if (row.cells.size() > columns.size())
            FailAt(row.origin,
                   Format("{0} cells stand under {1} columns.", row.cells.size(), columns.size()));
        const std::string_view key = Cell(row, columns.front());
        if (key.empty()) FailAt(row.origin, Format("The row has no '{0}'.", columns.front()));
        if (const auto [first, isNew] = keys.emplace(key, row.origin); !isNew)
            FailAt(row.origin, Format("The {0} '{1}' is taken at {2}.", columns.front(), key,
                                      PlaceOf(first->second)));
    }
}

}  // namespace content
