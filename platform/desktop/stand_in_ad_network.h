#pragma once

#include "platform/services/ad_network.h"

namespace platform {

class SdkThread;
class StandInAdvert;

enum class AdBehaviour {
    Reward,      ///< A video that is watched to its end gives its reward, then closes.
    Skip,        ///< Cards close early by themselves, without a reward.
    LateReward,  ///< The reward comes a moment after the close.
    NoFill,      ///< Nothing is loaded, and every load fails.
    Silent,      ///< Nothing is loaded, and no load is answered.
};

/// An advertisement network that serves cards from the built-in resources under "ads/". It loads
/// after a short delay and raises its events on a thread of its own.
class StandInAdNetwork final : public AdNetwork {
public:
    static constexpr double kLoadSeconds = 0.5;

    /// Holds from the next frame, and across restarts of the game.
    static AdBehaviour& behaviour;
    static bool IsServing() {
        return behaviour != AdBehaviour::NoFill && behaviour != AdBehaviour::Silent;
    }

    StandInAdNetwork();

    std::shared_ptr<Advert> Create(AdFormat format, AdListener listener) override;
    /// There is nothing to test, so it is dismissed at once.
    void ShowTestSuite(const std::string& /*appId*/) override { testSuiteDismissed(); }

    /// Raises the events that have fallen due. Every frame.
    void Update();

private:
    std::shared_ptr<SdkThread> m_Thread;
    std::vector<std::weak_ptr<StandInAdvert>> m_Adverts;
};

}  // namespace platform
