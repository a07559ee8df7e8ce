#pragma once

#include "engine/base/decimal.h"
#include "engine/base/delegate.h"
#include "game/data/text_tables/excel_table.h"

/// The loaded text tables, by name. One that is not loaded reads as a table without rows.
namespace Tools::TableReader {

/// Loads a built-in text, or failing that, with `isAbsolutePath`, a file. Without a text it does
/// not call back. A name that is taken keeps its table.
void LoadResouceTable(std::string_view TableResourcePath, std::string_view TableName,
                      const engine::Delegate<>& callBack, bool isAbsolutePath);
void ClearResource(std::string_view TableName);

const ExcelTable& Find(std::string_view tableName);

int GetTableTotleRowNum(std::string_view tableName);
/// That of the first row when no row has the key.
int GetRowIndexByFirstCell(std::string_view tableName, std::string_view FirstCellContent);
std::string GetTableTitle(std::string_view tableName);

/// Reads a cell as a T: `GetIntFromTable("road", rowIndexOrKey, "reward")`.
template <class T>
struct CellGetter {
    /// A whole number ends at the cell's first point. What is no number warns, and gives 0.
    T operator()(std::string_view tableName, int RowIndex, std::string_view CellName) const;
    /// What is not exactly such a number gives 0.
    T operator()(std::string_view tableName, std::string_view RowFirstCellContent,
                 std::string_view CellName) const;
};

inline constexpr CellGetter<std::string> GetStringFromTable;
inline constexpr CellGetter<double> GetNumberFromTable;
inline constexpr CellGetter<float> GetSingleFromTable;
inline constexpr CellGetter<int32_t> GetIntFromTable;
inline constexpr CellGetter<int64_t> GetLongFromTable;
inline constexpr CellGetter<uint64_t> GetuLongFromTable;
inline constexpr CellGetter<engine::Decimal> GetDecimalFromTable;

}  // namespace Tools::TableReader
