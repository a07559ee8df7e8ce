#pragma once

#include "platform/services/ad_network.h"
#include "platform/services/java.h"
#include "platform/services/leaderboards.h"

namespace platform {

/// The SDK that finds out which advertisement led to the installation.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void SetCollectAndroidId(bool /*collect*/) {}
    virtual void SetCollectImei(bool /*collect*/) {}
    virtual void Start(const std::string& /*developerKey*/) {}
    virtual void SetAppId(const std::string& /*appId*/) {}
    /// Its answers go as messages to the node of that name.
    virtual void LoadConversionData(const std::string& /*nodeName*/) {}
    virtual std::string DeviceId() const { return {}; }
};

class Vibrator {
public:
    virtual ~Vibrator() = default;

    /// One short buzz.
    virtual void Vibrate() {}
};

/// What a phone offers beyond the engine. The defaults do nothing; a component of the launch scene
/// puts the device's own in their place (see DesktopPlatform), and a test may put its own.
struct Services {
    std::shared_ptr<JavaRuntime> java = std::make_shared<JavaRuntime>();
    std::shared_ptr<AdNetwork> ads = std::make_shared<AdNetwork>();
    std::shared_ptr<Attribution> attribution = std::make_shared<Attribution>();
    std::shared_ptr<LeaderboardService> leaderboards = std::make_shared<LeaderboardService>();
    std::shared_ptr<Vibrator> vibrator = std::make_shared<Vibrator>();
};

extern Services& services;

inline void Vibrate() { services.vibrator->Vibrate(); }

}  // namespace platform
