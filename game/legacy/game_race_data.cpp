/*
 * Works out what a race needs from a car and a level: the rivals, the music and the names of the
 * assets. SetData enters each name in LoadDic as not yet loaded, and IsLoaded turns true once all
 * entries have been marked.
 */
#include "game/legacy/game_race_data.h"

#include <algorithm>

#include "game/data/assets/asset_utility.h"

using namespace AssetUtility;

namespace {

constexpr int kRivalsBelow = 3;
constexpr int kHighestFirstRival = 22;

}  // namespace

void GameRaceData::SetData(int playerId, int levelId) {
    PlayerId = playerId;
    TrackId = levelId;
    MusicPath = GetMusicPath();

    // Seven cars in a row, leaving out the player's own: player 10 meets 7, 8, 9, 11, 12, 13 and
    // 14, player 1 meets 0 and 2 to 7, and player 30 meets 22 to 28.
    int next = std::clamp(playerId - kRivalsBelow, 0, kHighestFirstRival);
    for (int& rival : AiCarIds) {
        if (next == playerId) ++next;
        rival = next++;
    }

    for (const std::string_view name : TrackNames) LoadDic[GetTrackPrefabPath(name)] = false;
    if (levelId <= kLastWholeTrack) LoadDic[GetTrackPath()] = false;
    for (const auto& path : {GetPlayerPath(), GetTrackInfoPath(), MusicPath}) LoadDic[path] = false;
    for (int i = 0; i < std::ssize(AiCarIds); ++i) LoadDic[GetAICarPath(i)] = false;
}

bool GameRaceData::IsLoaded() const {
    // An empty list counts as loaded, so SetData has to come first.
    return std::ranges::all_of(LoadDic, [](const auto& entry) { return entry.second; });
}

std::string GameRaceData::GetTrackPrefabPath(std::string_view name) {
    return GetTrackPrefabAsset(name);
}
// Asset numbers start at 1, so track 0 asks for map 1.
std::string GameRaceData::GetTrackPath() const { return GetMapAsset(TrackId + 1); }
std::string GameRaceData::GetTrackInfoPath() const { return GetMapInfoAsset(TrackId + 1); }
std::string GameRaceData::GetPlayerPath() const { return GetGameCarModelAsset(PlayerId + 1); }

std::string GameRaceData::GetAICarPath(int index) const {
    return GetGameCarModelAsset(AiCarIds.at(index) + 1);
}

std::string GameRaceData::GetMusicPath() const {
    // The tunes repeat every five tracks: track 7 takes index 2.
    return GetMusicAsset(MusicNames[TrackId % std::size(MusicNames)]);
}

std::string GameRaceData::GetAICarIds() const {
    std::vector<std::string> ids;
    for (const int id : AiCarIds) ids.push_back(std::to_string(id));
    return engine::Join(ids, ",");
}
