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

// Compared with a slot's retryCount when a rewarded video or an interstitial fails to load: at 0,
// 1 or 2 the unit is requested again, at 3 no further request is made here. The banner does not
// use it.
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

// Wraps a handler so that the SDK may call it on any thread while the handler itself runs on the
// main thread, in a later update of the dispatcher. That is why the handlers share flags and slots
// without a lock. Args is deduced without the reference, so a handler taking const AdFailure&
// yields a function that takes AdFailure by value.
template <class... Args>
std::function<void(Args...)> TLMAdmobManager::OnMainThread(
    void (TLMAdmobManager::*handler)(const Args&...)) {
    return [self = engine::Ref<TLMAdmobManager>(this), handler](Args... args) {
        // The queued lambda holds its own copies of self, the handler and the arguments, because
        // the SDK's call may have returned by the time it runs. self is tested there and not on
        // arrival, since the manager may go away between the two.
        TLMVandorThreadDispatcher::RunOnMainThread([=] {
            if (self) ((*self).*handler)(args...);
        });
    };
}

// The rewarded video

void TLMAdmobManager::initAdmobRewardedVideo() {
    AdListener listener;
    listener.loaded = OnMainThread(&TLMAdmobManager::OnDeleteRewardLoaded);
    listener.failedToLoad = OnMainThread(&TLMAdmobManager::OnDeleteRewardFailedToLoad);
    listener.opening = OnMainThread(&TLMAdmobManager::OnDeleteRewardOpened);
    listener.started = OnMainThread(&TLMAdmobManager::OnDeleteRewardStarted);
    listener.rewarded = OnMainThread(&TLMAdmobManager::OnDeleteRewardRewarded);
    listener.closed = OnMainThread(&TLMAdmobManager::OnDeleteRewardClosed);
    listener.leftApplication = OnMainThread(&TLMAdmobManager::OnDeletRewardLeftApplication);
    rewardBasedVideo.advert =
        platform::services.ads->Create({platform::AdKind::RewardedVideo}, std::move(listener));
}

void TLMAdmobManager::OnDeleteRewardLoaded() {
    TLMAdmobRewardVideoOnAdLoaded.Emit();
    WriteReceived("HandleRewardBasedVideoLoaded", rewardBasedVideo.Adapter());
    rewardBasedVideo.isLoading = false;
    // A successful load ends the run of failures, so the next failure can be followed by retries
    // again.
    rewardBasedVideo.retryCount = 0;
    ReportLoaded(rewardBasedVideo);
}

void TLMAdmobManager::OnDeleteRewardFailedToLoad(const AdFailure& failure) {
    TLMAdmobRewardVideoOnAdFailedToLoad.Emit(failure);
    rewardBasedVideo.isLoading = false;
    WriteFailure("HandleRewardBasedVideoFailedToLoad", failure, rewardBasedVideo.Adapter());
    // Reported before the retry, because the record reads requestTime from the slot and has to
    // measure the load that failed.
    ReportLoadFailed(rewardBasedVideo);
    if (rewardBasedVideo.retryCount < kMaxRetries)
        RequestRewardedVideoAd(rewardBasedVideo.unitId, true);
}

void TLMAdmobManager::OnDeleteRewardOpened() {
    TLMAdmobRewardVideoOnAdOpening.Emit();
    // Both flags describe a single showing. Clearing them here keeps a reward or a close of the
    // previous showing from deciding when this one's events go out.
    hasRewarded = hasClosed = false;
    WriteReceived("HandleRewardBasedVideoOpened", rewardBasedVideo.Adapter());
}

void TLMAdmobManager::OnDeleteRewardStarted() {
    TLMAdmobRewardVideoOnAdStarted.Emit();
    WriteReceived("HandleRewardBasedVideoStarted", rewardBasedVideo.Adapter());
    ReportShowing(rewardBasedVideo, AdAction::VideoStarted);
}

// Before the close, the reward goes to the game at once. After the close it is only stored and
// noted, for DelayHandleRewardBasedVideoClosed to find, so that the game hears of the reward first
// and the close second. The analytics record is sent in both cases.
void TLMAdmobManager::OnDeleteRewardRewarded(const AdReward& reward) {
    videoRewardedEventArgs = reward;
    hasRewarded = true;
    Console::Info("HandleRewardBasedVideoRewarded 1");
    if (!hasClosed) TLMAdmobRewardVideoOnAdRewarded.Emit(reward);
    Console::Info(
        Format("HandleRewardBasedVideoRewarded event received for {0} {1}adapter name: {2}",
               reward.amount, reward.type, rewardBasedVideo.Adapter()));
    ReportShowing(rewardBasedVideo, AdAction::RewardGranted);
}

// With the reward already in, the close goes out at once. If the close comes first and the reward
// 0.2 seconds later, the game hears nothing until 0.5 seconds have passed, and then gets the
// reward followed by the close. The analytics record and the next request do not wait for that.
void TLMAdmobManager::OnDeleteRewardClosed() {
    hasClosed = true;
    if (std::exchange(hasRewarded, false))
        TLMAdmobRewardVideoOnAdClosed.Emit();
    else
        CallLater(kLateRewardSeconds, [this] { DelayHandleRewardBasedVideoClosed(); });
    WriteReceived("HandleRewardBasedVideoClosed", rewardBasedVideo.Adapter());
    ReportShowing(rewardBasedVideo, AdAction::Closed);
    RequestRewardedVideoAd(rewardBasedVideo.unitId);
}

void TLMAdmobManager::OnDeletRewardLeftApplication() {
    TLMAdmobRewardVideoOnAdLeavingApplication.Emit();
    WriteReceived("HandleRewardBasedVideoLeftApplication", rewardBasedVideo.Adapter());
    ReportShowing(rewardBasedVideo, AdAction::LeftApplication);
}

void TLMAdmobManager::DelayHandleRewardBasedVideoClosed() {
    // True here means that the reward came in during the wait, as the close that scheduled this
    // call had found the flag false.
    if (hasRewarded) TLMAdmobRewardVideoOnAdRewarded.Emit(videoRewardedEventArgs);
    TLMAdmobRewardVideoOnAdClosed.Emit();
}

// The interstitial

AdListener TLMAdmobManager::InterstitialListener() {
    // The started and rewarded callbacks stay unset, since an interstitial grants nothing.
    AdListener listener;
    listener.loaded = OnMainThread(&TLMAdmobManager::OnDeleteInterstitialOnAdLoaded);
    listener.failedToLoad = OnMainThread(&TLMAdmobManager::OnDeleteInterstitialOnAdFailedToLoad);
    listener.opening = OnMainThread(&TLMAdmobManager::OnDeleteInterstitialOnAdOpened);
    listener.closed = OnMainThread(&TLMAdmobManager::OnDeleteInterstitialOnAdClosed);
    listener.leftApplication =
        OnMainThread(&TLMAdmobManager::OnDeleteInterstitialOnAdLeavingApplication);
    return listener;
}

void TLMAdmobManager::OnDeleteInterstitialOnAdLoaded() {
    TLMAdmobInterstitialOnAdLoaded.Emit();
    admobInterstitialAd.isLoading = false;
    WriteReceived("HandleAdLoaded", admobInterstitialAd.Adapter());
    ReportLoaded(admobInterstitialAd);
}

void TLMAdmobManager::OnDeleteInterstitialOnAdFailedToLoad(const AdFailure& failure) {
    TLMAdmobInterstitialOnAdFailedToLoad.Emit(failure);
    // Cleared before the request below, since a slot that still counts as loading has its requests
    // refused.
    admobInterstitialAd.isLoading = false;
    WriteFailure("HandleFailedToReceiveAd", failure, admobInterstitialAd.Adapter());
    if (admobInterstitialAd.retryCount < kMaxRetries)
        RequestInterstitialAd(admobInterstitialAd.unitId, true);
    ReportLoadFailed(admobInterstitialAd);
}

void TLMAdmobManager::OnDeleteInterstitialOnAdOpened() {
    TLMAdmobInterstitialOnAdOpening.Emit();
    WriteReceived("HandleAdOpened", admobInterstitialAd.Adapter());
    ReportShowing(admobInterstitialAd, AdAction::Shown);
}

void TLMAdmobManager::OnDeleteInterstitialOnAdClosed() {
    // The record takes the adapter and the show values from the slot, so it is made before the
    // advert is destroyed and the next one requested.
    ReportShowing(admobInterstitialAd, AdAction::Closed);
    TLMAdmobInterstitialOnAdClosed.Emit();
    WriteReceived("HandleAdClosed", admobInterstitialAd.Adapter());
    // A load that began while this one showed has put a new interstitial in its place. Destroying
    // that would leave the load unanswered, and refuse every later request as "loading".
    if (!admobInterstitialAd.isLoading) admobInterstitialAd.advert->Destroy();
    // When a load is already under way this request is refused, and that load supplies the next
    // interstitial.
    RequestInterstitialAd(admobInterstitialAd.unitId);
}

void TLMAdmobManager::OnDeleteInterstitialOnAdLeavingApplication() {
    TLMAdmobInterstitialOnAdLeavingApplication.Emit();
    WriteReceived("HandleAdLeavingApplication", admobInterstitialAd.Adapter());
    ReportShowing(admobInterstitialAd, AdAction::LeftApplication);
}

// The banner

AdListener TLMAdmobManager::BannerListener() {
    AdListener listener;
    listener.loaded = OnMainThread(&TLMAdmobManager::OnDeleteHandleOnBannerAdLoaded);
    listener.failedToLoad = OnMainThread(&TLMAdmobManager::OnDeleteHandleOnBannerAdFailedToLoad);
    listener.opening = OnMainThread(&TLMAdmobManager::OnDeleteHandleOnBannerAdOpened);
    listener.closed = OnMainThread(&TLMAdmobManager::OnDeleteHandleOnBannerAdClosed);
    listener.leftApplication =
        OnMainThread(&TLMAdmobManager::OnDeletHandleOnBannerAdLeavingApplication);
    return listener;
}

void TLMAdmobManager::OnDeleteHandleOnBannerAdLoaded() {
    TLMAdmobBannerOnAdLoaded.Emit();
    isBannerAdLoaded = true;
    bannerView.isLoading = false;
    Console::Info("HandleBannerAdLoaded event received");
    ReportLoaded(bannerView);
    // These handlers treat a loaded banner as a visible one, so a load is recorded as Loaded and
    // as Shown. An opening sends Shown too, so one banner can produce several such records.
    ReportShowing(bannerView, AdAction::Shown);
}

void TLMAdmobManager::OnDeleteHandleOnBannerAdFailedToLoad(const AdFailure& failure) {
    TLMAdmobBannerOnAdFailedToLoad.Emit(failure);
    // Unlike the other two kinds, a failed banner is not requested again from here, so both flags
    // stay false until something else starts a load.
    isBannerAdLoaded = bannerView.isLoading = false;
    Console::Info("HandleFailedToReceiveBannerAd event received with message: " + failure.message);
    ReportLoadFailed(bannerView);
}

void TLMAdmobManager::OnDeleteHandleOnBannerAdOpened() {
    PassOnBannerEvent(TLMAdmobBannerOnAdOpening, "HandleBannerAdOpened", AdAction::Shown);
}

void TLMAdmobManager::OnDeleteHandleOnBannerAdClosed() {
    PassOnBannerEvent(TLMAdmobBannerOnAdClosed, "HandleBannerAdClosed", AdAction::Closed);
}

void TLMAdmobManager::OnDeletHandleOnBannerAdLeavingApplication() {
    PassOnBannerEvent(TLMAdmobBannerOnAdLeavingApplication, "HandleBannerAdLeavingApplication",
                      AdAction::LeftApplication);
}

// The common path of the banner events that change no state: the game is told first, then the log,
// then analytics.
void TLMAdmobManager::PassOnBannerEvent(const AdEvent<>& event, std::string_view handler,
                                        AdAction action) {
    event.Emit();
    Console::Info(Format("{0} event received", handler));
    ReportShowing(bannerView, action);
}
