#pragma once

#include <memory>
#include <unordered_map>

#include "engine/base/text.h"

namespace Tools {

/// The text of a cell past the end of its row.
inline constexpr std::string_view Cfg_DefaultValue = "undefined";

class TableTitle {
public:
    void Init(std::string_view InputTextRow);

    /// The position of the first column of that name; -1 when there is none.
    int GetIndexByName(std::string_view Name) const;

    std::vector<std::string> TitleInner;  ///< The names of the columns.
    std::string Title;                    ///< The line as it was read.

private:
    std::unordered_map<std::string, int, engine::TextHash, std::equal_to<>> m_Positions;
};

struct TableRow {
    void Init(std::string_view InputTextRow, int Index);

    /// "undefined" past the last cell; empty in a row without cells.
    std::string_view GetTextByCell(int index) const;

    int RowIndex = 0;  ///< Its line, less one: its position, unless an empty line comes before it.

private:
    std::string_view m_Line;  ///< Points into the text that Init was given.
    /// Where each cell ends in the line. A road has some fifty cells in each of thousands of rows,
    /// which as views would take four times the memory.
    std::vector<uint32_t> m_CellEnds;
};

/// Tab-separated text: a line of column names, then rows keyed by their first cell. A cell that is
/// empty or missing reads as that of the first row, which so holds the defaults.
struct ExcelTable {
    ExcelTable() = default;
    ExcelTable(std::string_view TableName, std::string_view InputText);

    /// Both are empty when there is no such row or column.
    std::string_view GetTextByRowIndexCellName(int RowIndex, std::string_view CellName) const;
    std::string_view GetTextByRowCellName(std::string_view RowFirstCellContent,
                                          std::string_view CellName) const;

    /// The first row when none has that key.
    const TableRow& GetRow(std::string_view key) const;
    /// A row without cells when there is none at that position.
    const TableRow& GetRow(int index) const;

    const TableTitle& GetTitleTable() const { return Title; }
    int nTotleNum() const { return static_cast<int>(Rows.size()); }

    std::string szName;
    TableTitle Title;
    std::vector<TableRow> Rows;

private:
    int PositionOf(std::string_view key) const;

    std::shared_ptr<const std::string> m_Text;
};

}  // namespace Tools
