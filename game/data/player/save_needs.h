#pragma once

#include <string>
#include <string_view>

/// What the loaded tables must hold of the player's save: every car level that it keeps, the
/// player's level with room on the board for every piece, and the upgrade steps bought. The data
/// modules cut what a table lacks as they restore the save, as they do damage; so a table that can
/// be had whole from elsewhere should give way first.
namespace SaveNeeds {

/// What of the save the loaded table lacks, as a sentence that names the table; empty when it
/// lacks nothing. It reads the save as it is stored, before anything is mended, and writes
/// nothing. A value below the first of its kind is damage, which no table could serve.
std::string Lacking(std::string_view tableName);

}  // namespace SaveNeeds
