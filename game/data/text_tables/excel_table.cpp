/*
 * Cuts tab-separated text into column names and rows, and answers cell lookups from them.
 * ExcelTable holds the text once, behind a shared pointer, and its rows are views into it, so
 * copies of a table share the text and keep it alive. A lookup turns the column name into a
 * position, cuts that cell out of the row and falls back to the first row where it finds nothing.
 */
#include "game/data/text_tables/excel_table.h"

#include <algorithm>

namespace Tools {
namespace {

std::vector<std::string_view> CellsOf(std::string_view line) {
    if (line.empty()) return {};
    return engine::Split(line, '\t');
}

}  // namespace

void TableTitle::Init(std::string_view InputTextRow) {
    Title = InputTextRow;
    const auto names = CellsOf(InputTextRow);
    TitleInner.assign(names.begin(), names.end());
    m_Positions.clear();
    // emplace leaves a name that is already there alone, so of two columns with one name the first
    // keeps its position.
    for (int i = 0; i < std::ssize(TitleInner); ++i) m_Positions.emplace(TitleInner[i], i);
}

int TableTitle::GetIndexByName(std::string_view Name) const {
    const auto found = m_Positions.find(Name);
    return found == m_Positions.end() ? -1 : found->second;
}

void TableRow::Init(std::string_view InputTextRow, int Index) {
    m_Line = InputTextRow;
    std::vector<uint32_t> ends;
    if (!m_Line.empty()) {
        ends.reserve(std::ranges::count(m_Line, '\t') + 1);
        // Each tab ends a cell, and the search resumes one past it. "ab", tab, tab, "c" gives the
        // ends 2, 3 and 5, from which GetTextByCell cuts "ab", an empty cell and "c".
        for (size_t end = 0; (end = m_Line.find('\t', end)) != m_Line.npos; ++end)
            ends.push_back(static_cast<uint32_t>(end));
        ends.push_back(static_cast<uint32_t>(m_Line.size()));
    }
    m_CellEnds = std::move(ends);
    RowIndex = Index;
}

std::string_view TableRow::GetTextByCell(int index) const {
    if (m_CellEnds.empty()) return {};
    if (index < 0 || index >= std::ssize(m_CellEnds)) return Cfg_DefaultValue;
    const size_t start = index == 0 ? 0 : m_CellEnds[index - 1] + 1;
    return m_Line.substr(start, m_CellEnds[index] - start);
}

ExcelTable::ExcelTable(std::string_view TableName, std::string_view InputText)
    : szName(TableName),
      m_Text(std::make_shared<std::string>(engine::ReplaceAll(InputText, "\r", ""))) {
    // The lines are cut from the table's own copy, not from InputText, because the rows go on
    // pointing into them after the constructor returns.
    const auto lines = engine::Split(*m_Text, '\n');
    Title.Init(lines.front());
    Rows.reserve(lines.size() - 1);
    for (int i = 1; i < std::ssize(lines); ++i)
        if (!lines[i].empty()) Rows.emplace_back().Init(lines[i], i - 1);
}

std::string_view ExcelTable::GetTextByRowIndexCellName(int RowIndex,
                                                       std::string_view CellName) const {
    const int column = Title.GetIndexByName(CellName);
    // A key that PositionOf did not find arrives here as -1 and gives empty text, not the defaults
    // of the first row.
    if (RowIndex < 0 || RowIndex >= nTotleNum() || column < 0) return {};
    const std::string_view text = Rows[RowIndex].GetTextByCell(column);
    // The first row's cell is returned as it is, so "undefined" can still come out when that row
    // is too short as well.
    return text.empty() || text == Cfg_DefaultValue ? Rows[0].GetTextByCell(column) : text;
}

std::string_view ExcelTable::GetTextByRowCellName(std::string_view RowFirstCellContent,
                                                  std::string_view CellName) const {
    return GetTextByRowIndexCellName(PositionOf(RowFirstCellContent), CellName);
}

const TableRow& ExcelTable::GetRow(std::string_view key) const {
    // An unknown key turns from -1 into 0, the first row. In a table without rows, 0 fails the
    // range check below and gives the empty row.
    return GetRow(std::max(PositionOf(key), 0));
}

const TableRow& ExcelTable::GetRow(int index) const {
    static const TableRow none;
    return index >= 0 && index < nTotleNum() ? Rows[index] : none;
}

// Scans from the top, so the first of several rows with one key wins, and the cost grows with the
// number of rows.
int ExcelTable::PositionOf(std::string_view key) const {
    for (int i = 0; i < nTotleNum(); ++i)
        if (Rows[i].GetTextByCell(0) == key) return i;
    return -1;
}

}  // namespace Tools
