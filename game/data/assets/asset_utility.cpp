/*
 * Builds full asset names by putting a short name, and for some kinds the current language, into a
 * path format. A kind may also point at a table of overrides, which is searched first.
 */
#include "game/data/assets/asset_utility.h"

#include "engine/base/statics.h"
#include "framework/resource/localization_mod.h"

namespace AssetUtility {
namespace {

Kind Overridable(std::string_view format) {
    return {format, &engine::GameStatic<Kind::Overrides>()};
}

}  // namespace

std::string Kind::operator()(std::string_view assetName) const {
    // The lookup ignores case, and a name found here is returned as it stands, without passing
    // through the format.
    if (overrides)
        if (const auto found = overrides->find(assetName); found != overrides->end())
            return found->second;
    // The localization module is read just for formats that use {1}, and on every such call, so a
    // change of language shows in the next name built.
    if (!engine::Contains(format, "{1}")) return engine::Format(format, assetName);
    return engine::Format(format, assetName, LanguageName(Bastrel::Mod::Localization->Language));
}

const Kind GetConfigAsset = Overridable("Assets/GamePlay/_Resources/Configs/{0}.txt");
const Kind GetDataTableAsset = Overridable("Assets/GamePlay/_Resources/DataTables/{0}.bytes");
const Kind GetDictionaryAsset = Overridable("Assets/GamePlay/_Resources/Localization/{1}/{0}.txt");
const Kind GetFontAsset = Overridable("Assets/GamePlay/_Resources/Localization/{1}/{0}.ttf");
const Kind GetSceneAsset = Overridable("Assets/Scene/{0}.vandor");
const Kind GetMusicAsset = Overridable("Assets/Art/Sounds/{0}.mp3");
const Kind GetSoundAsset = Overridable("Assets/GamePlay/_Resources/Sounds/{0}.wav");
const Kind GetEntityAsset = Overridable("Assets/GamePlay/_Resources/Entities/{0}.prefab");
const Kind GetUIFormAsset = Overridable("Assets/Art/UI/Forms/{0}.prefab");
const Kind GetUISoundAsset = Overridable("Assets/Art/Sounds/{0}");
// The kinds from here on have no override table, so their names come from the format alone.
const Kind GetCarModelAsset{"Assets/Art/Prefabs/Cars/{0}.prefab"};
// The two zeros are fixed text, not padding: 3 gives Car_003.prefab and 12 gives Car_0012.prefab.
const Kind GetGameCarModelAsset{"Assets/Art/Prefabs/GameCars/Car_00{0}.prefab"};
const Kind GetMapInfoAsset{"Assets/Art/Prefabs/MapInfos/Track_{0}.asset"};
const Kind GetMapAsset{"Assets/Art/Prefabs/Maps/Track_{0}.prefab"};
const Kind GetTrackPrefabAsset{"Assets/Art/Prefabs/Tracks/{0}.prefab"};

}  // namespace AssetUtility
