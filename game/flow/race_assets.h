#pragma once

#include <string>

/// The assets of a level-scene race, which PlayerAssetsDataModule::GameDataToLoad holds.
namespace RaceAssets {

/// Starts loading those of the chosen car and the current game level. One that fails logs an error
/// and never counts as loaded.
void LoadGameResource();
bool AreLoaded();

/// Logs that the race's scene cannot be loaded, and counts it among the assets that failed.
void FailScene(const std::string& assetName, const std::string& message);

/// When one of them could not be loaded, and no scene is loading: says which, unloads the race's
/// scene and returns true. The race cannot be run then, and the caller takes the player back to the
/// garage.
bool GiveUpOnFailure(const std::string& sceneName);

/// Hands back whatever is held.
void UnLoadGameResource();

}  // namespace RaceAssets
