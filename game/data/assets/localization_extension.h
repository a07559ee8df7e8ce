#pragma once

#include <any>
#include <string>
#include <string_view>

/// The game's operations on the localisation module.
namespace LocalizationExtension {

/// The garage's text of that id, in simplified or traditional Chinese or else in English. It is
/// "null" for an id of 0 or less, and, with a warning, for one that has no row.
std::string GetInfoById(int id);

void LoadDictionary(std::string_view dictionaryName, const std::any& userData = {});

}  // namespace LocalizationExtension
