#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace platform {

struct Score {
    int rank = 0;
    int64_t value = 0;
    std::string formattedValue;
    std::string userId;
};

struct UserProfile {
    std::string id;
    std::string userName;
    std::shared_ptr<engine::Texture> image;  ///< May be null.
};

/// The phone's leaderboard service. This one knows nobody.
class LeaderboardService {
public:
    using ProfilesCallback = std::function<void(std::optional<std::vector<UserProfile>>)>;

    virtual ~LeaderboardService() = default;

    virtual UserProfile LocalUser() const { return {}; }
    virtual std::vector<UserProfile> Friends() const { return {}; }

    /// Answers with a profile for each id, in their order, or with nothing on failure.
    virtual void LoadProfiles(const std::vector<std::string>& /*userIds*/,
                              const ProfilesCallback& done) {
        done(std::nullopt);
    }
};

}  // namespace platform
