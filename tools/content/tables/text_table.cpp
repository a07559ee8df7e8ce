/*
 * Writes a sheet as the tab-separated text asset of one of the race's tables, after a trial read
 * of it. EmitTextTable finds the table by name, checks the sheet, makes the text and parses that
 * same text again, so that what is checked is what is emitted. The table's readRow then goes
 * through each row with a StrictReader, which blames a mistake on the row of the sheet.
 */
#include "engine/assets/asset.h"
#include "game/data/text_tables/table_mgr.h"
#include "tools/content/tables/tables.h"

namespace content {
namespace {

using engine::Format;
using Game::TableMgr;

/// Reads a row as the game does, but stops the build at what the game would warn of.
class StrictReader final : public RowReader {
public:
    StrictReader(const Tools::ExcelTable& table, int index, const Sheet& sheet)
        : RowReader(table, index), m_Sheet(sheet) {}

    std::string_view Text(std::string_view column) const override {
        if (m_Table.Title.GetIndexByName(column) < 0)
            FailAt(m_Sheet.origin, Format("The column '{0}' is missing.", column));
        return RowReader::Text(column);
    }

private:
    void Complain(const std::string& message) const override {
        // Row m_Index of the parsed text is the same row of the sheet, because ToTabbedText writes
        // one line per row and refuses cells that would break it.
        FailAt(m_Sheet.rows[m_Index].origin, message);
    }

    const Sheet& m_Sheet;
};

std::string ToTabbedText(const Sheet& sheet) {
    std::string text = engine::Join(sheet.columns, "\t") + "\n";
    for (const Sheet::Row& row : sheet.rows) {
        std::vector<std::string_view> cells(row.cells.begin(), row.cells.end());
        for (const std::string_view cell : cells)
            if (cell.find_first_of("\t\r\n") != cell.npos)
                FailAt(row.origin, "A cell cannot hold a tab or a line break.");
        // Or the cells that the defaults lack would read as "undefined".
        if (&row == &sheet.rows.front()) cells.resize(sheet.columns.size());
        text += engine::Join(cells, "\t") + "\n";
    }
    return text;
}

void ImportTextTable(Source& source) {
    // The table is named by the id without its folder: "a/b/road" in the folder "a/b/" gives
    // "road".
    EmitTextTable(source, source.Id().substr(source.Folder().size()),
                  Sheet::Read(source, source.Path()));
}

CONTENT_IMPORTER(".table.tsv", ImportTextTable);

}  // namespace

Product& EmitTextTable(Source& source, std::string_view name, const Sheet& sheet) {
    const auto* info = std::ranges::find(TableMgr::TableNameList, name, &TableMgr::TableInfo::name);
    if (info == TableMgr::TableNameList.end())
        FailAt(sheet.origin, Format("The race has no table '{0}'.", name));
    if (sheet.rows.empty()) FailAt(sheet.origin, "The table needs a row.");
    // Must come before ToTabbedText, whose resize would cut off cells of a first row that is
    // longer than the columns.
    sheet.CheckShape();

    const std::string text = ToTabbedText(sheet);
    const Tools::ExcelTable table(name, text);
    // The records are not kept: the loop is there to let StrictReader fail.
    for (int i = 0; i < table.nTotleNum(); ++i) info->readRow(StrictReader(table, i, sheet));

    Product& product = source.Emit<engine::TextAsset>(
        Format("{0}{1}", TableMgr::cfg_ExcelBasePath, name), engine::AsBytes(text));
    if (name == PrizeDesc::kTable)
        for (const Sheet::Row& row : sheet.rows)
            product.mentions.push_back({RaceTextId(sheet.Cell(row, "text")), row.origin});
    return product;
}

}  // namespace content
