#include "platform/desktop/desktop_platform.h"

#include "engine/base/describe.h"
#include "engine/host/application.h"
#include "platform/services/services.h"

namespace platform {
namespace {

/// Knows the player, and knows everyone else by their id.
class StandInLeaderboards final : public LeaderboardService {
    UserProfile LocalUser() const override { return {"local", "Player"}; }

    void LoadProfiles(const std::vector<std::string>& userIds,
                      const ProfilesCallback& done) override {
        std::vector<UserProfile> profiles;
        for (const std::string& id : userIds)
            profiles.push_back(id == LocalUser().id ? LocalUser() : UserProfile{id, id});
        done(std::move(profiles));
    }
};

}  // namespace

ENGINE_TYPE(DesktopPlatform, engine::Component);

void DesktopPlatform::OnCreate() {
    services.java = m_Java = std::make_shared<StandInJava>(engine::Application::DataPath());
    services.ads = m_Ads = std::make_shared<StandInAdNetwork>();
    services.leaderboards = std::make_shared<StandInLeaderboards>();
}

void DesktopPlatform::OnUpdate() {
    m_Ads->Update();

    // The only network that the stand-ins depend on is their own.
    const bool wasServing = std::exchange(m_WasServing, StandInAdNetwork::IsServing());
    // m_WasServing already holds this frame's answer, so a change from NoFill to Reward announces
    // once and the next frame is quiet.
    if (m_WasServing && !wasServing) m_Java->AnnounceNetwork();
}

}  // namespace platform
