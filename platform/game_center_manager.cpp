/*
 * Keeps the player's authentication state and one waiting callback, and writes a service's answers
 * to the console. HandleOpenRankPanel either runs its callback or stores it, and
 * HandleAuthenticated releases the stored one.
 */
#include "platform/game_center_manager.h"

#include <utility>

#include "engine/base/console.h"
#include "engine/base/format.h"
#include "engine/host/application.h"
#include "platform/services/services.h"

using engine::Console;
using engine::Format;

void GameCenterManager::ReportScore(std::string_view, int64_t) {
    // On line or not, there is no service to send it to.
    static_cast<void>(engine::Application::InternetReachability());
}

void GameCenterManager::HandleOpenRankPanel(engine::Delegate<> callback) {
    if (IsInit)
        callback();
    else
        InitSuccessCallback = std::move(callback);
}

void GameCenterManager::HandleAuthenticated(bool success) {
    Console::Info(Format("*** HandleAuthenticated: success = {0}", success));
    // The flag is set before the callback runs, so a callback that opens the panel again is served
    // at once. A failure clears the flag but leaves the waiting callback for a later success.
    IsInit = success;
    // The member is emptied before the call, so a second success does not run the same callback
    // again.
    if (success) std::exchange(InitSuccessCallback, nullptr)();
}

void GameCenterManager::HandleFriendsLoaded(bool success) {
    Console::Info(Format("*** HandleFriendsLoaded: success = {0}", success));
    // The list is read from the service whatever the flag says.
    for (const platform::UserProfile& profile : platform::services.leaderboards->Friends())
        Console::Info("* friend = " + profile.userName);
}

void GameCenterManager::HandleAchievementsLoaded(const std::vector<std::string>& achievements) {
    Console::Info("* HandleAchievementsLoaded");
    for (const std::string& achievement : achievements)
        Console::Info("* achievement = " + achievement);
}

void GameCenterManager::HandleAchievementDescriptionsLoaded(
    const std::vector<std::string>& achievementDescriptions) {
    Console::Info("*** HandleAchievementDescriptionsLoaded");
    for (const std::string& description : achievementDescriptions)
        Console::Info("* achievementDescription = " + description);
}

void GameCenterManager::HandleProgressReported(bool success) {
    Console::Info(Format("*** HandleProgressReported: success = {0}", success));
}
