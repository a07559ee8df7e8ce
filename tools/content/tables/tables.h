#pragma once

// From sheets to the tables that the game loads. Whatever does not fit throws Error.

#include "tools/content/tables/sheet.h"

namespace content {

/// The binary table of a type of game/data/tables/rows.h, as the asset "tables/<rowType>". The
/// sheet has a column for each of its fields, though one of text may be left out. In a text, "\n"
/// is a line break.
Product& EmitRowTable(Source& source, std::string_view rowType, const Sheet& sheet);

/// The race's table of that name, as the asset "Data/<name>". Every row must read as its record in
/// game/data/text_tables/descs.h. An empty cell stands for that of the first row.
Product& EmitTextTable(Source& source, std::string_view name, const Sheet& sheet);

/// The id under which the catalogue knows a text of the garage or of the race, so that whatever
/// uses one can mention it and have it checked.
inline std::string GarageTextId(std::string_view id) {
    return engine::Format("texts/garage/{0}", id);
}
inline std::string RaceTextId(std::string_view key) {
    return engine::Format("texts/race/{0}", key);
}

}  // namespace content
