/*
 * Looks up texts by id in the language table, choosing the column by the player's language, and
 * starts the loading of dictionaries by their short names.
 */
#include "game/data/assets/localization_extension.h"

#include "framework/core/log.h"
#include "framework/resource/localization_mod.h"
#include "game/data/assets/asset_utility.h"
#include "game/data/tables/rows.h"

using namespace Bastrel;

std::string LocalizationExtension::GetInfoById(int id) {
    // Ids of 0 or less skip the table and give "null" silently, while a positive id without a row
    // is also logged.
    const auto* row = id > 0 ? TableOf<Language_languagetable>()[id] : nullptr;
    if (!row) {
        if (id > 0) Log::Warning("There is no text {0}.", id);
        return "null";
    }
    const engine::Language language = Mod::Localization->Language;
    if (language == engine::Language::ChineseTraditional) return row->ChineseTraditional;
    if (language == engine::Language::ChineseSimplified) return row->ChineseSimplified;
    // Any language other than the two Chinese ones falls back to English.
    return row->English;
}

void LocalizationExtension::LoadDictionary(std::string_view dictionaryName,
                                           const std::any& userData) {
    if (dictionaryName.empty()) return Log::Warning("Dictionary name is invalid.");
    Mod::Localization->Load(AssetUtility::GetDictionaryAsset(dictionaryName), userData);
}
