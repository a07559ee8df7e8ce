/*
 * Keeps the loaded tables in one map by name, and reads cells from them as typed values. Loading
 * finds the text, parses it into an ExcelTable and files it; the other functions go through Find,
 * which gives an empty table for an unknown name, so they need no check of their own.
 */
#include "game/data/text_tables/table_reader.h"

#include <map>

#include "engine/assets/resources.h"
#include "engine/base/console.h"
#include "engine/base/files.h"
#include "engine/base/statics.h"
#include "game/data/text_tables/row_reader.h"

namespace Tools::TableReader {
namespace {

// Adding a table does not move the others in a std::map, so a reference from Find lasts until its
// own table is cleared.
auto& tableDict = engine::GameStatic<std::map<std::string, ExcelTable, std::less<>>>();

std::string ReadText(std::string_view path, bool mayBeFile) {
    const auto builtIn = engine::Resources::Load<engine::TextAsset>(path);
    // A built-in text without content counts as missing, so the file gets its turn.
    if (builtIn && !builtIn->bytes.empty()) return std::string(builtIn->Text());
    const auto file = mayBeFile ? engine::ReadFile(std::string(path)) : std::nullopt;
    return file ? std::string(engine::AsText(*file)) : std::string();
}

}  // namespace

void LoadResouceTable(std::string_view TableResourcePath, std::string_view TableName,
                      const engine::Delegate<>& callBack, bool isAbsolutePath) {
    const std::string text = ReadText(TableResourcePath, isAbsolutePath);
    if (text.empty()) return;
    // The text is parsed just when the name is free. When it is taken, the call logs that and
    // still calls back.
    if (!tableDict.try_emplace(std::string(TableName), TableName, text).second)
        engine::Console::Info("table is exist");
    callBack();
}

// Ends the references and the cell views taken from this table, unless a copy of the table still
// shares its text.
void ClearResource(std::string_view TableName) { tableDict.erase(std::string(TableName)); }

const ExcelTable& Find(std::string_view tableName) {
    static const ExcelTable none;
    const auto found = tableDict.find(tableName);
    return found == tableDict.end() ? none : found->second;
}

int GetTableTotleRowNum(std::string_view tableName) { return Find(tableName).nTotleNum(); }

int GetRowIndexByFirstCell(std::string_view tableName, std::string_view FirstCellContent) {
    // A result of 0 does not tell whether the key was found: the first row, an unknown key and a
    // table without rows all give it.
    return Find(tableName).GetRow(FirstCellContent).RowIndex;
}

std::string GetTableTitle(std::string_view tableName) { return Find(tableName).Title.Title; }

template <class T>
T CellGetter<T>::operator()(std::string_view tableName, int RowIndex,
                            std::string_view CellName) const {
    T value{};
    // RowReader cuts whole numbers at the point, so "12.7" read as an int gives 12. The lookup by
    // key below parses the cell as it stands, so the same cell gives 0 there, without a warning.
    RowReader(Find(tableName), RowIndex).Read(CellName, value);
    return value;
}

template <class T>
T CellGetter<T>::operator()(std::string_view tableName, std::string_view RowFirstCellContent,
                            std::string_view CellName) const {
    const auto text = Find(tableName).GetTextByRowCellName(RowFirstCellContent, CellName);
    return ParseCell<T>(text).value_or(T{});
}

// The call operators are defined in this file, so a getter for a further type links only if that
// type is listed here.
template struct CellGetter<std::string>;
template struct CellGetter<double>;
template struct CellGetter<float>;
template struct CellGetter<int32_t>;
template struct CellGetter<int64_t>;
template struct CellGetter<uint64_t>;
template struct CellGetter<engine::Decimal>;

}  // namespace Tools::TableReader
