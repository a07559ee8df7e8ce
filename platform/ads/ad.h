#pragma once

#include "framework/core/singleton.h"
#include "platform/ads/ad_manager.h"

/// Of these, a callback hears Opening, Started, Rewarded (if earned) and Closed, in that order.
enum class ADStatus {
    RewardeVideoLoaded,
    RewardeVideoFailedToLoad,
    RewardeVideoOpening,
    RewardeVideoStarted,
    RewardeVideoClosed,
    RewardeVideoRewarded,
    RewardeVideoLeavingApplication,
};

/// The game's door to rewarded videos. It grants nothing itself:
///
///     AD::Instance().ShowRewardVideo({this, [this](ADStatus status) {
///         if (status == ADStatus::RewardeVideoRewarded) Grant();
///     }});
///
/// A video button shows while RewardVideoCanShow holds, and is refreshed on
/// `TLMAdmobManager::Instance()->TLMAdmobRewardVideoOnAdLoaded`.
class AD final : public Singleton<AD>, public engine::Object {
public:
    using ADCallbackHandler = engine::Delegate<ADStatus>;

    /// Starts the manager with the launch scene's accounts, and requests a video and an
    /// interstitial.
    void Initialize();

    bool RewardVideoCanShow() const;

    /// `callback` replaces the last one, and stays for every later video until it is replaced in
    /// turn. With no video loaded it hears nothing now.
    void ShowRewardVideo(ADCallbackHandler callback);

    /// For development: grants the current callback its reward without a video.
    void EditorReward() { m_RewardeVideoCallback.Emit(ADStatus::RewardeVideoRewarded); }

    /// Set by a video, and cleared by the garage when the application resumes: the pause in between
    /// is not time away.
    bool ADShow = false;

    AdEvent<ADStatus> m_RewardeVideoCallback;

private:
    void Deliver(std::string_view event, ADStatus status);
};
