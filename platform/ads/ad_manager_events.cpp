// TLMAdmobManager: what it does when the SDK tells it something.

#include "engine/base/format.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/thread_dispatcher.h"
#include "platform/services/services.h"

using engine::Console;
using engine::Format;
using platform::AdFailure;
using platform::AdListener;
using platform::AdReward;

namespace {

constexpr int kMaxRetries = 3;

/// How long a close without a reward is held back, in case the reward is only late.
constexpr float kLateRewardSeconds = 0.5f;

void WriteReceived(std::string_view handler, std::string_view adapter) {
    Console::Info(Format("{0} event received: {1}", handler, adapter));
}

void WriteFailure(std::string_view handler, const AdFailure& failure, std::string_view adapter) {
    Console::Info(Format("{0} event received with message: {1}adapter name: {2}", handler,
                         failure.message, adapter));
}

}  // namespace

template <class... Args, class Handler>
std::function<void(Args...)> TLMAdmobManager::OnMainThread(Handler handler) {
    return [self = engine::Ref<TLMAdmobManager>(this), handler](Args... args) {
        TLMVandorThreadDispatcher::RunOnMainThread([=] {
            if (self) handler(args...);
        });
    };
}

void TLMAdmobManager::initAdmobRewardedVideo() {
    AdListener listener;
    listener.loaded = OnMainThread([this] {
        TLMAdmobRewardVideoOnAdLoaded.Emit();
        WriteReceived("HandleRewardBasedVideoLoaded", m_Video.Adapter());
        m_Video.isLoading = false;
        m_Video.retryCount = 0;
        ReportLoaded(m_Video);
    });
    listener.failedToLoad = OnMainThread<AdFailure>(
        [this](const AdFailure& failure) { HandleRewardBasedVideoFailedToLoad(failure); });
    listener.opening = OnMainThread([this] {
        TLMAdmobRewardVideoOnAdOpening.Emit();
        hasRewarded = hasClosed = false;
        WriteReceived("HandleRewardBasedVideoOpened", m_Video.Adapter());
    });
    listener.started = OnMainThread([this] {
        TLMAdmobRewardVideoOnAdStarted.Emit();
        WriteReceived("HandleRewardBasedVideoStarted", m_Video.Adapter());
        ReportShowing(m_Video, AdAction::VideoStarted);
    });
    listener.rewarded = OnMainThread<AdReward>(
        [this](const AdReward& reward) { HandleRewardBasedVideoRewarded(reward); });
    listener.closed = OnMainThread([this] { HandleRewardBasedVideoClosed(); });
    listener.leftApplication = OnMainThread([this] {
        TLMAdmobRewardVideoOnAdLeavingApplication.Emit();
        WriteReceived("HandleRewardBasedVideoLeftApplication", m_Video.Adapter());
        ReportShowing(m_Video, AdAction::LeftApplication);
    });
    m_Video.advert =
        platform::services.ads->Create({platform::AdKind::RewardedVideo}, std::move(listener));
}

void TLMAdmobManager::HandleRewardBasedVideoFailedToLoad(const AdFailure& failure) {
    TLMAdmobRewardVideoOnAdFailedToLoad.Emit(failure);
    m_Video.isLoading = false;
    WriteFailure("HandleRewardBasedVideoFailedToLoad", failure, m_Video.Adapter());
    ReportLoadFailed(m_Video);
    if (m_Video.retryCount < kMaxRetries) RequestRewardedVideoAd(m_Video.unitId, true);
}

void TLMAdmobManager::HandleRewardBasedVideoRewarded(const AdReward& reward) {
    videoRewardedEventArgs = reward;
    hasRewarded = true;
    Console::Info("HandleRewardBasedVideoRewarded 1");
    if (!hasClosed) TLMAdmobRewardVideoOnAdRewarded.Emit(reward);
    Console::Info(
        Format("HandleRewardBasedVideoRewarded event received for {0} {1}adapter name: {2}",
               reward.amount, reward.type, m_Video.Adapter()));
    ReportShowing(m_Video, AdAction::RewardGranted);
}

void TLMAdmobManager::HandleRewardBasedVideoClosed() {
    hasClosed = true;
    if (std::exchange(hasRewarded, false))
        TLMAdmobRewardVideoOnAdClosed.Emit();
    else
        CallLater(kLateRewardSeconds, [this] { DelayHandleRewardBasedVideoClosed(); });
    WriteReceived("HandleRewardBasedVideoClosed", m_Video.Adapter());
    ReportShowing(m_Video, AdAction::Closed);
    RequestRewardedVideoAd(m_Video.unitId);
}

void TLMAdmobManager::DelayHandleRewardBasedVideoClosed() {
    if (hasRewarded) TLMAdmobRewardVideoOnAdRewarded.Emit(videoRewardedEventArgs);
    TLMAdmobRewardVideoOnAdClosed.Emit();
}

AdListener TLMAdmobManager::InterstitialListener() {
    AdListener listener;
    listener.loaded = OnMainThread([this] {
        TLMAdmobInterstitialOnAdLoaded.Emit();
        m_Interstitial.isLoading = false;
        WriteReceived("HandleAdLoaded", m_Interstitial.Adapter());
        ReportLoaded(m_Interstitial);
    });
    listener.failedToLoad = OnMainThread<AdFailure>(
        [this](const AdFailure& failure) { HandleInterstitialFailedToLoad(failure); });
    listener.opening = OnMainThread([this] {
        TLMAdmobInterstitialOnAdOpening.Emit();
        WriteReceived("HandleAdOpened", m_Interstitial.Adapter());
        ReportShowing(m_Interstitial, AdAction::Shown);
    });
    listener.closed = OnMainThread([this] { HandleInterstitialClosed(); });
    listener.leftApplication = OnMainThread([this] {
        TLMAdmobInterstitialOnAdLeavingApplication.Emit();
        WriteReceived("HandleAdLeavingApplication", m_Interstitial.Adapter());
        ReportShowing(m_Interstitial, AdAction::LeftApplication);
    });
    return listener;
}

void TLMAdmobManager::HandleInterstitialFailedToLoad(const AdFailure& failure) {
    TLMAdmobInterstitialOnAdFailedToLoad.Emit(failure);
    m_Interstitial.isLoading = false;
    WriteFailure("HandleFailedToReceiveAd", failure, m_Interstitial.Adapter());
    if (m_Interstitial.retryCount < kMaxRetries) RequestInterstitialAd(m_Interstitial.unitId, true);
    ReportLoadFailed(m_Interstitial);
}

void TLMAdmobManager::HandleInterstitialClosed() {
    ReportShowing(m_Interstitial, AdAction::Closed);
    TLMAdmobInterstitialOnAdClosed.Emit();
    WriteReceived("HandleAdClosed", m_Interstitial.Adapter());
    // A load that began while this one showed has put a new interstitial in its place. Destroying
    // that would leave the load unanswered, and refuse every later request as "loading".
    if (!m_Interstitial.isLoading) m_Interstitial.advert->Destroy();
    RequestInterstitialAd(m_Interstitial.unitId);
}

AdListener TLMAdmobManager::BannerListener() {
    AdListener listener;
    listener.loaded = OnMainThread([this] {
        TLMAdmobBannerOnAdLoaded.Emit();
        isBannerAdLoaded = true;
        m_Banner.isLoading = false;
        Console::Info("HandleBannerAdLoaded event received");
        ReportLoaded(m_Banner);
        ReportShowing(m_Banner, AdAction::Shown);
    });
    listener.failedToLoad = OnMainThread<AdFailure>([this](const AdFailure& failure) {
        TLMAdmobBannerOnAdFailedToLoad.Emit(failure);
        isBannerAdLoaded = m_Banner.isLoading = false;
        Console::Info("HandleFailedToReceiveBannerAd event received with message: " +
                      failure.message);
        ReportLoadFailed(m_Banner);
    });

    const auto passOn = [this](const AdEvent<>& event, const char* handler, AdAction action) {
        return OnMainThread([this, &event, handler, action] {
            event.Emit();
            Console::Info(Format("{0} event received", handler));
            ReportShowing(m_Banner, action);
        });
    };
    listener.opening = passOn(TLMAdmobBannerOnAdOpening, "HandleBannerAdOpened", AdAction::Shown);
    listener.closed = passOn(TLMAdmobBannerOnAdClosed, "HandleBannerAdClosed", AdAction::Closed);
    listener.leftApplication =
        passOn(TLMAdmobBannerOnAdLeavingApplication, "HandleBannerAdLeavingApplication",
               AdAction::LeftApplication);
    return listener;
}
