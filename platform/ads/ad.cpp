/*
 * Connects the manager's rewarded video events to the game. Each event is logged, and four of them
 * also go as an ADStatus to the single callback that ShowRewardVideo stored last. Initialize has
 * to run first, because it creates the manager, connects the handlers and requests the first
 * adverts.
 */
#include "platform/ads/ad.h"

#include "framework/core/log.h"
#include "platform/account_settings.h"

using Bastrel::Log;

void AD::Initialize() {
    const platform::Accounts accounts = platform::AccountSettings::Current();
    TLMAdmobManager::Initialize(accounts.AdmobID, true);
    TLMAdmobManager* manager = TLMAdmobManager::Instance();
    // With an empty application id the manager is never created, and there is nothing to connect
    // to.
    if (!manager) return;

    manager->TLMAdmobRewardVideoOnAdLoaded.Connect(this, [] { Log::Info("AD Video OnAdLoaded"); });
    manager->TLMAdmobRewardVideoOnAdFailedToLoad.Connect(
        this, [](const platform::AdFailure&) { Log::Info("AD Video OnAdFailedToLoad"); });
    manager->TLMAdmobRewardVideoOnAdOpening.Connect(this, [this] {
        // Set here too, for a video that is shown through the manager without ShowRewardVideo.
        ADShow = true;
        Deliver("OnAdOpening", ADStatus::RewardeVideoOpening);
    });
    manager->TLMAdmobRewardVideoOnAdStarted.Connect(
        this, [this] { Deliver("OnAdStarted", ADStatus::RewardeVideoStarted); });
    manager->TLMAdmobRewardVideoOnAdClosed.Connect(
        this, [this] { Deliver("OnAdClosed", ADStatus::RewardeVideoClosed); });
    manager->TLMAdmobRewardVideoOnAdRewarded.Connect(this, [this](const platform::AdReward&) {
        Deliver("OnAdRewarded", ADStatus::RewardeVideoRewarded);
    });
    manager->TLMAdmobRewardVideoOnAdLeavingApplication.Connect(
        this, [] { Log::Info("AD Video OnAdLeavingApplication"); });

    // Requested only after the handlers are connected, so that no event of the first load is
    // missed.
    manager->RequestRewardedVideoAd(accounts.RewardeVideoUnitID);
    manager->RequestInterstitialAd(accounts.InterstitialUnitID);
}

bool AD::RewardVideoCanShow() const {
    const TLMAdmobManager* manager = TLMAdmobManager::Instance();
    return manager && manager->IsRewardedVideoReady();
}

void AD::ShowRewardVideo(ADCallbackHandler callback) {
    // Stored before the show, so that the opening event already finds the new callback. The zeros
    // passed below merely fill the occasion fields of the manager's reports.
    m_RewardeVideoCallback.Assign(std::move(callback));
    ADShow = true;
    if (TLMAdmobManager* manager = TLMAdmobManager::Instance())
        manager->ShowRewardedVideoAd(0, 0, 0, 0);
}

void AD::Deliver(std::string_view event, ADStatus status) {
    Log::Info("AD Video {0}", event);
    m_RewardeVideoCallback.Emit(status);
}
