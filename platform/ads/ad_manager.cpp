// TLMAdmobManager: setting up, requesting and showing.

#include "platform/ads/ad_manager.h"

#include <set>

#include "engine/base/describe.h"
#include "engine/base/format.h"
#include "engine/base/statics.h"
#include "platform/ads/thread_dispatcher.h"
#include "platform/native/named_node.h"
#include "platform/services/services.h"

using engine::Console;
using engine::Format;
using platform::AdKind;
using platform::CurrentActivity;
using platform::JavaHandle;
using platform::services;

namespace {

constexpr std::string_view kNodeName = "AdmobUtil";

// The `failure` of a show that had nothing to show.
constexpr int kStillLoading = 1;
constexpr int kNotLoading = 2;

auto& instance = engine::GameStatic<engine::Ref<TLMAdmobManager>>();
auto& admobAppid = engine::GameStatic<std::string>();
bool& isAgreeGDPR = engine::GameStatic<bool>(true);
// Networks whose adapter has been found. The views stay valid because they point to the string
// literals in checkSDKAndSetGDPRStatus.
auto& foundAdapters = engine::GameStatic<std::set<std::string_view>>();

void WriteBadId(std::string_view operation) {
    Console::Info(Format("TLMAdmobManager {0} error: please input correct adUnitId", operation));
}

}  // namespace

ENGINE_TYPE(TLMAdmobManager, engine::Component);

void TLMAdmobManager::Initialize(const std::string& appid, bool isAgreedGDPRPolicy) {
    // Consent is passed on before the SDK starts. This happens on every call, even one that then
    // stops at an empty id or an existing manager.
    checkSDKAndSetGDPRStatus(isAgreedGDPRPolicy);
    SetGDPRAgreedStaus(isAgreedGDPRPolicy);
    if (appid.empty()) return WriteBadId("Initialize");
    if (instance) return;
    Console::Info("Initialize admobManager");
    platform::FindOrCreateNode(kNodeName).Add<TLMAdmobManager>();
    admobAppid = appid;
    services.ads->Start(appid);
}

engine::Ref<TLMAdmobManager> TLMAdmobManager::Instance() { return instance; }

void TLMAdmobManager::SetGDPRAgreedStaus(bool isAgreed) {
    Console::Info(Format("TLMAdmobManager SetGDPRAgreedStaus: {0}", isAgreed));
    isAgreeGDPR = isAgreed;
    JavaHandle("com.tolmer.CJavaBridge").CallStatic("setAdmobConsentStatus", isAgreed);
}

bool TLMAdmobManager::GetGDPRAgreedStaus() { return isAgreeGDPR; }

void TLMAdmobManager::checkSDKAndSetGDPRStatus(bool isAgreed) {
    // Each network takes consent in its own form. Agreement gives Vungle 1, Chartboost false and
    // Tapjoy "1"; refusal gives them 2, true and "0".
    const std::pair<std::string_view, std::vector<platform::JavaValue>> consents[] = {
        {"Vandor Ads", {isAgreed}},        {"Vungle", {isAgreed ? 1 : 2, "1.0.0"}},
        {"ironSource", {isAgreed}},        {"AppLovin", {isAgreed}},
        {"Chartboost", {!isAgreed}},  // It asks whether to restrict the collection of data.
        {"Tapjoy", {isAgreed ? "1" : "0"}}};
    for (const auto& [network, consent] : consents) {
        if (foundAdapters.contains(network)) continue;
        const platform::MediationAdapter* adapter = services.ads->FindAdapter(network);
        // A network without an adapter is not marked as found, so the next call looks for it
        // again.
        if (!adapter) continue;
        foundAdapters.insert(network);
        if (adapter->setConsent) adapter->setConsent(consent);
    }
}

void TLMAdmobManager::OnCreate() {
    TLMVandorThreadDispatcher::Initialize();
    // A second manager stops here and leaves the first one in charge, without taking the node name
    // or surviving a scene change.
    if (instance) return;
    instance = this;
    GetNode().name = kNodeName;
    // The adverts, their state and the connected handlers live in this component, so it would lose
    // them all if it went away with the launch scene.
    GetNode().KeepAcrossScenes();
    mTestDevice = systemPropertyUtils.CallStatic<std::string>("getTestDevice", CurrentActivity());
}

void TLMAdmobManager::OnStart() {
    if (admobAppid.empty())
        Console::Info("TLMAdmobManager error:admobAppid is null please invoke Initialize");
    // A request made right after Initialize can come before this and will have created the advert
    // already; a second one would replace it in the middle of its load.
    if (!rewardBasedVideo.advert) initAdmobRewardedVideo();
    services.ads->testSuiteDismissed = [] {
        Console::Info("HandleMediationTestSuiteDismissed event received");
    };
    JavaHandle(platform::JavaClasses::kAdUtils)
        .CallStatic("registeredNetWorkChangeReceiver", CurrentActivity(), GetNode().name);
}

void TLMAdmobManager::OnDestroy() {
    // A kind that was never requested may have no advert.
    for (const Slot* slot : {&rewardBasedVideo, &admobInterstitialAd, &bannerView})
        if (slot->advert) slot->advert->Destroy();
}

bool TLMAdmobManager::isOpenAdTest() const {
    return systemPropertyUtils.CallStatic<bool>("isOpenAdTest", CurrentActivity());
}

platform::AdRequest TLMAdmobManager::CreateAdRequest() const {
    platform::AdRequest request;
    // The extra "npa" set to "1" asks AdMob for non-personalised adverts.
    if (!isAgreeGDPR) request.extras["npa"] = "1";
    if (isOpenAdTest() && !mTestDevice.empty()) {
        Console::Info("TLMAdmobManager CreateAdRequest   AddTestDevice:" + mTestDevice);
        request.testDevices.push_back(mTestDevice);
    }
    return request;
}

void TLMAdmobManager::RequestRewardedVideoAd(std::string adUnitId, bool isRetry) {
    constexpr std::string_view kOperation = "RequestRewardedVideoAd";
    // BeginRequest goes first so that the call is reported and timed even if it is then refused. A
    // refused call leaves the retry count and the unit id as they were.
    if (!BeginRequest(rewardBasedVideo, kOperation, adUnitId) ||
        RefuseRequest(rewardBasedVideo, kOperation))
        return;
    if (!rewardBasedVideo.advert) initAdmobRewardedVideo();
    // A retry after two others makes the count 3, while a request of any other origin starts again
    // from 0.
    rewardBasedVideo.retryCount = isRetry ? rewardBasedVideo.retryCount + 1 : 0;
    rewardBasedVideo.unitId = std::move(adUnitId);
    StartLoad(rewardBasedVideo);
}

void TLMAdmobManager::RequestInterstitialAd(std::string adUnitId, bool isRetry) {
    constexpr std::string_view kOperation = "RequestInterstitialAd";
    Slot& slot = admobInterstitialAd;
    slot.retryCount = isRetry ? slot.retryCount + 1 : 0;  // Also for a call that loads nothing.
    if (!BeginRequest(slot, kOperation, adUnitId) || RefuseRequest(slot, kOperation)) return;
    slot.unitId = std::move(adUnitId);
    // RefuseRequest has ruled out an advert that is loaded or loading, so the old one can be
    // dropped. An interstitial gets a new advert for each load, whereas the rewarded video reuses
    // one.
    slot.advert = services.ads->Create({AdKind::Interstitial}, InterstitialListener());
    StartLoad(slot);
}

void TLMAdmobManager::RequestBanner(std::string adUnitId, BannerViewSize size,
                                    BannerViewPostion postion) {
    // Stored before any check, so even a call that is turned away changes the unit that later
    // requests of the manager use.
    bannerView.unitId = std::move(adUnitId);
    if (!BeginRequest(bannerView, "RequestBanner", bannerView.unitId)) return;
    // RefuseRequest is not used here because it would also turn away a loaded banner, which this
    // call is meant to replace.
    if (bannerView.isLoading) {
        Console::Info("TLMAdmobManager RequestBanner warning:banner is loading");
        return Report(bannerView, AdAction::AlreadyLoading);
    }
    // A number cast from outside the enum falls back to the normal size.
    if (size < BannerViewSize::Normal || size > BannerViewSize::SmartBanner)
        size = BannerViewSize::Normal;
    if (bannerView.advert) bannerView.advert->Destroy();
    bannerView.advert = services.ads->Create({AdKind::Banner, size, postion}, BannerListener());
    // IsBannerReady tests this flag along with the advert, so the new banner must not inherit the
    // true of the one it replaces.
    isBannerAdLoaded = false;
    StartLoad(bannerView);
}

bool TLMAdmobManager::BeginRequest(Slot& slot, std::string_view operation,
                                   std::string_view adUnitId) {
    // Reported before the new time is stored, so during the report the slot still holds the time
    // of the previous call. Show keeps the same order.
    Report(slot, AdAction::RequestCalled);
    slot.lastCallRequestTime = GetTimeStamp(true);
    if (adUnitId.empty()) WriteBadId(operation);
    return !adUnitId.empty();
}

bool TLMAdmobManager::RefuseRequest(const Slot& slot, std::string_view operation) {
    // A slot that is both loaded and loading is reported as loaded.
    const bool isLoaded = slot.IsLoaded();
    if (!isLoaded && !slot.isLoading) return false;
    Console::Info(
        Format("TLMAdmobManager {0} warning: is {1}", operation, isLoaded ? "loaded" : "loading"));
    Report(slot, isLoaded ? AdAction::AlreadyLoaded : AdAction::AlreadyLoading);
    return true;
}

void TLMAdmobManager::StartLoad(Slot& slot) {
    // The slot must have its advert and unit id by now. The request is built anew for each load,
    // so a changed consent or test setting applies from the next load on.
    slot.advert->Load(slot.unitId, CreateAdRequest());
    slot.requestTime = GetTimeStamp(true);
    slot.isLoading = true;
    Report(slot, AdAction::LoadStarted);
}

bool TLMAdmobManager::ShowRewardedVideoAd(int64_t scene1, int cid, int completion, int retry_show) {
    // If the video is still loading, Show reports a failure of kStillLoading, and the request
    // below is turned away as AlreadyLoading, so no second load starts. If nothing is loading, the
    // request starts a load with a retry count of 0. With no unit id set yet, it ends in
    // BeginRequest.
    if (Show(rewardBasedVideo, IsRewardedVideoReady(), {scene1, cid, completion, retry_show}))
        return true;
    RequestRewardedVideoAd(rewardBasedVideo.unitId);
    return false;
}

bool TLMAdmobManager::ShowInterstitialAd(int64_t scene1, int cid, int completion, int retry_show) {
    if (Show(admobInterstitialAd, IsInterstitialReady(), {scene1, cid, completion, retry_show}))
        return true;
    RequestInterstitialAd(admobInterstitialAd.unitId);
    return false;
}

void TLMAdmobManager::ShowBannerView(int64_t scene1, int cid, int completion, int retry_show) {
    // Unlike the other two kinds, a banner that is not ready is only reported, and no new load is
    // requested.
    Show(bannerView, IsBannerReady(), {scene1, cid, completion, retry_show});
}

// Readiness is passed in because a banner's comes from isBannerAdLoaded rather than from the
// advert. A true value must also mean that the advert exists, which all three readiness checks
// ensure.
bool TLMAdmobManager::Show(Slot& slot, bool isReady, const ShowValues& show) {
    slot.show = show;
    ReportAdShowChance(slot.scene, show);
    slot.lastCallShowTime = GetTimeStamp(true);
    if (isReady)
        slot.advert->Show();
    else
        ReportAdmobAd({.scene = slot.scene,
                       .action = AdAction::ShowFailed,
                       .failure = slot.isLoading ? kStillLoading : kNotLoading,
                       .show = show});
    return isReady;
}

void TLMAdmobManager::HiddenBannerView() {
    if (bannerView.advert) bannerView.advert->Hide();
}

void TLMAdmobManager::ShowMediationTestSuite(const std::string& appid) {
    services.ads->ShowTestSuite(appid);
}

void TLMAdmobManager::onNetWorkAviable(std::string_view networkType) {
    Console::Info(Format("TLMAdmobManager onNetWorkAviable networkType:{0}", networkType));
    // The advert test skips kinds that were never set up. A kind that is loading just now is not
    // ready either, but its request is turned away, so a message in the middle of a load does no
    // more than add reports.
    if (admobInterstitialAd.advert && !IsInterstitialReady())
        RequestInterstitialAd(admobInterstitialAd.unitId);
    if (rewardBasedVideo.advert && !IsRewardedVideoReady())
        RequestRewardedVideoAd(rewardBasedVideo.unitId);
    if (bannerView.advert && !IsBannerReady())
        RequestBanner(bannerView.unitId, BannerViewSize::Normal, BannerViewPostion::Bottom);
}

bool TLMAdmobManager::OnMessage(std::string_view method, std::string_view argument) {
    // False tells the sender that the message was not handled here.
    if (method != "onNetWorkAviable") return false;
    onNetWorkAviable(argument);
    return true;
}
