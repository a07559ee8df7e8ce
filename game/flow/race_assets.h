#pragma once

/// The assets of a level-scene race, which PlayerAssetsDataModule::GameDataToLoad holds.
namespace RaceAssets {

/// Starts loading those of the chosen car and the current game level. One that fails logs an error
/// and never counts as loaded.
void LoadGameResource();
bool AreLoaded();

/// Hands back whatever is held.
void UnLoadGameResource();

}  // namespace RaceAssets
