#pragma once

#include <map>

#include "engine/assets/asset.h"

/// The request for one level-scene race, with the assets that it needs. Cars and tracks are
/// counted from 0.
class GameRaceData {
public:
    static constexpr int kTrackCount = 249;
    static constexpr int kLastWholeTrack = 1;  ///< The later ones are put together from pieces.

    static constexpr std::string_view TrackNames[] = {
        "Track_Quar_Left",  "Track_Quar_Right",  "Track_Half_Left",
        "Track_Half_Right", "Track_Circle_Left", "Track_Cycle_Right",
        "Track_Straight",   "Track_Start",       "Track_Win"};
    static constexpr std::string_view MusicNames[] = {"01_25m", "02_25m", "03_27m", "04_30m",
                                                      "05_35m"};

    /// Chooses the player's neighbours as rivals, and lists every asset in LoadDic.
    void SetData(int playerId, int levelId);

    /// Whether every listed asset has arrived.
    bool IsLoaded() const;
    /// Whether one will never arrive.
    bool HasFailed() const { return !FailDic.empty(); }

    static std::string GetTrackPrefabPath(std::string_view name);
    std::string GetTrackPath() const;
    std::string GetTrackInfoPath() const;
    std::string GetPlayerPath() const;
    std::string GetAICarPath(int index) const;
    std::string GetMusicPath() const;
    /// "1,2,3".
    std::string GetAICarIds() const;

    int PlayerId = 0;
    int TrackId = 0;
    std::string MusicPath;
    std::vector<int> AiCarIds = std::vector<int>(7);

    /// By asset name: what has loaded so far, and whether each asset of the race has.
    std::map<std::string, std::shared_ptr<engine::Asset>> AssetDic;
    std::map<std::string, bool> LoadDic;
    /// By asset name: why each that could not be loaded failed.
    std::map<std::string, std::string> FailDic;
};
