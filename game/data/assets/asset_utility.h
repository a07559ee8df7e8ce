#pragma once

#include <map>

#include "engine/base/text.h"

/// The full names of bundled assets, from their short ones: `GetUIFormAsset("ShopForm")`.
namespace AssetUtility {

/// The names of one kind of asset. In `format`, {0} is the short name and {1} the language.
struct Kind {
    using Overrides = std::map<std::string, std::string, engine::IgnoreCaseLess>;

    std::string operator()(std::string_view assetName) const;
    std::string operator()(int number) const { return (*this)(std::to_string(number)); }

    std::string_view format;
    Overrides* overrides = nullptr;  ///< Full names that go before the format, if the kind has any.
};

extern const Kind GetConfigAsset;
extern const Kind GetDataTableAsset;
extern const Kind GetDictionaryAsset;
extern const Kind GetFontAsset;
extern const Kind GetSceneAsset;
extern const Kind GetMusicAsset;
extern const Kind GetSoundAsset;
extern const Kind GetEntityAsset;
extern const Kind GetUIFormAsset;
extern const Kind GetUISoundAsset;  ///< The short name carries its extension.
extern const Kind GetCarModelAsset;

// The level-scene race. Cars and tracks are numbered from 1.
extern const Kind GetGameCarModelAsset;
extern const Kind GetMapInfoAsset;
extern const Kind GetMapAsset;
extern const Kind GetTrackPrefabAsset;

}  // namespace AssetUtility
