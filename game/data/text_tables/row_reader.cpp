/*
 * Reads the cells that take more than one conversion, namely number lists, vectors and the
 * numbered block columns, and words the warnings for cells that do not fit. A bad cell ends in
 * Complain, which logs and returns, so reading goes on with the next one.
 */
#include "game/data/text_tables/row_reader.h"

#include "framework/core/log.h"

namespace {

constexpr int kMostBlocks = 99;

// The table has already tried the first row's default by now, so a cell that is not filled has no
// default either.
bool IsFilled(std::string_view cell) { return !cell.empty() && cell != Tools::Cfg_DefaultValue; }

}  // namespace

void RowReader::Read(std::string_view column, std::vector<int>& field) const {
    const std::string_view text = Text(column);
    if (!IsFilled(text)) return;
    // The element is added as 0 before its part is converted, so a bad part keeps its place:
    // "1,x,3" gives 1, 0, 3 and a warning.
    for (const auto part : engine::Split(text, ',')) Convert(column, part, field.emplace_back());
}

void RowReader::Read(std::string_view column, engine::Vec3& field) const {
    const auto parts = engine::Split(Text(column), '|');
    if (parts.size() < 3) return ComplainOf(column, "three numbers, as in 1|0|2");
    for (int axis = 0; axis < 3; ++axis) Convert(column, parts[axis], field[axis]);
}

int RowReader::Int(std::string_view column) const {
    int number = 0;
    Read(column, number);
    return number;
}

std::vector<int> RowReader::Blocks() const {
    std::vector<int> blocks;
    // Gaps close up: with block1 and block3 filled and block2 not, the result has two entries, so
    // a position in it is not a column number.
    for (int n = 1; n <= kMostBlocks; ++n) {
        const std::string column = "block" + std::to_string(n);
        const std::string_view text = m_Table.GetTextByRowIndexCellName(m_Index, column);
        if (IsFilled(text)) Convert(column, text, blocks.emplace_back());
    }
    return blocks;
}

void RowReader::ComplainOf(std::string_view column, std::string_view wanted) const {
    Complain(engine::Format("'{0}' in the column '{1}' is not {2}.", Text(column), column, wanted));
}

void RowReader::Complain(const std::string& message) const {
    // Positions count from 0 and the message from 1, without the title line.
    Bastrel::Log::Warning("Table '{0}', row {1}: {2}", m_Table.szName, m_Index + 1, message);
}
