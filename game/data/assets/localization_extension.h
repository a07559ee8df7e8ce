#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/format.h"

/// The game's operations on the localisation module.
namespace LocalizationExtension {

/// The garage's text of that id, in simplified or traditional Chinese or else in English. It is
/// "null" for an id of 0 or less, and, with a warning, for one that has no row.
std::string GetInfoById(int id);

void LoadDictionary(std::string_view dictionaryName, const std::any& userData = {});

}  // namespace LocalizationExtension

/// The text of a row of the language table, named by an enumeration of its ids, in the player's
/// language, with `values` in its places.
template <class TextId, class... Values>
requires std::is_enum_v<TextId> std::string Localized(TextId id, const Values&... values) {
    return engine::Format(LocalizationExtension::GetInfoById(static_cast<int>(id)), values...);
}
