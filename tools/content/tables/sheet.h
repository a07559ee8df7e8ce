#pragma once

#include "engine/base/format.h"
#include "tools/content/importer.h"

namespace content {

/// Rows of text under named columns: a table as it was read from a file or made by a generator.
///
///     Sheet roads({"ID", "reward"}, source.Origin());
///     roads.Add(level, 10 * level);
///     EmitTextTable(source, "road", roads);
struct Sheet {
    struct Row {
        std::vector<std::string> cells;  ///< Those that it lacks at the end are empty.
        int origin = 0;                  ///< Blamed for its mistakes.
    };

    Sheet(std::vector<std::string> names, int place) : columns(std::move(names)), origin(place) {}

    /// Tab-separated text whose first line names the columns. Empty lines and those that begin with
    /// "#" are left out.
    static Sheet Read(Source& source, const std::string& path);

    /// A row of these numbers and texts; more cells may be appended to it.
    Row& Add(const auto&... values) {
        return rows.emplace_back(Row{{engine::ToText(values)...}, origin});
    }

    /// Adds the rows of `other`, whose columns must be among these.
    void Append(const Sheet& other);

    bool Has(std::string_view column) const;
    /// Empty when there is no such cell.
    std::string_view Cell(const Row& row, std::string_view column) const;

    /// Fails at a column that is named twice, and at a row with too many cells or whose key, the
    /// first cell, is empty or taken.
    void CheckShape() const;

    std::vector<std::string> columns;
    std::vector<Row> rows;
    int origin = 0;
};

}  // namespace content
