#pragma once

#include "engine/base/delegate.h"
#include "framework/core/singleton.h"
#include "platform/services/leaderboards.h"

/// The leaderboards. This platform has none: reports go nowhere, requests are never answered and
/// no authentication is started.
class GameCenterManager final : public Singleton<GameCenterManager> {
public:
    struct RankName {
        static constexpr std::string_view levelRank = "challenge_drift";
        static constexpr std::string_view coinRank = "coin_hero";
    };

    using ScoresCallback = engine::Delegate<const std::vector<platform::Score>&>;

    /// From any thread.
    static GameCenterManager& GetInstance() { return Instance(); }

    void Init() {}
    void LoadFriends() {}
    void ReportScore(std::string_view leaderboardId, int64_t score);
    void ReportProgress(std::string_view /*achievementId*/, double /*progress*/) {}
    void RequestLevelRankData(const ScoresCallback& /*callback*/) {}
    void RequestCoinRankData(const ScoresCallback& /*callback*/) {}
    void ShowAchievements() {}
    void ShowLeaderboard() {}

    /// Calls back once the player is authenticated, which may be now. Only the last caller waits.
    void HandleOpenRankPanel(engine::Delegate<> callback);

    // For the answers of a service.
    void HandleAuthenticated(bool success);
    void HandleFriendsLoaded(bool success);
    void HandleAchievementsLoaded(const std::vector<std::string>& achievements);
    void HandleAchievementDescriptionsLoaded(
        const std::vector<std::string>& achievementDescriptions);
    void HandleProgressReported(bool success);
    void HandleScoreReported(bool /*success*/) {}

    std::vector<platform::Score> levelDatas;
    std::vector<platform::Score> coinDatas;
    bool IsInit = false;  ///< The player is authenticated.

private:
    engine::Delegate<> InitSuccessCallback;
};
