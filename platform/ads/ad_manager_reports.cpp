// TLMAdmobManager: the records that it sends to the analytics service.

#include <cmath>

#include "engine/base/format.h"
#include "engine/base/statics.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/host/application.h"
#include "platform/ads/ad_manager.h"

using engine::ToText;

namespace {

// The `failure` of a load.
constexpr int kNoNetwork = 2;
// Given for a failed load whenever the device has a network, whatever message the SDK sent with
// the failure.
constexpr int kOtherFailure = 4;

// Maps the adapter's class name to the number sent as ad_source. Names are compared whole and with
// their case, so an adapter that is renamed or missing here is reported as 0. Two classes may
// share a number, as the pairs under 4, 14 and 15 do.
constexpr std::pair<std::string_view, int> kAdSources[] = {
    {"com.google.ads.mediation.admob.AdMobAdapter", 1},
    {"com.tolmer.ad.Interstitial.AdxAds", 2},
    {"com.google.ads.mediation.vandor.VandorAdapter", 3},
    {"com.google.ads.mediation.ironsource.IronSourceAdapter", 4},
    {"com.google.ads.mediation.ironsource.IronSourceRewardedAdapter", 4},
    {"com.vungle.mediation.VungleAdapter", 5},
    {"com.applovin.mediation.ApplovinAdapter", 6},
    {"com.google.ads.mediation.facebook.FacebookAdapter", 7},
    {"com.mopub.mobileads.dfp.adapters.MoPubAdapter", 8},
    {"com.google.ads.mediation.chartboost.ChartboostAdapter", 9},
    {"WMRewardVideoCustomEvent", 10},
    {"com.jirbo.adcolony.AdColonyAdapter", 11},
    {"com.google.ads.mediation.tapjoy.TapjoyAdapter", 12},
    {"com.tolmer.tarnwick.ad.admob.Mobvista.interstitialvideoanativedapter."
     "MintegralCustomEventInterstitialVideoNative",
     14},
    {"com.tolmer.tarnwick.ad.admob.Mobvista.rewardadapter.MTGToAdmobRewardVideoAdapter", 14},
    {"com.aiming.mdt.sdk.ad.interstitialAd.adapter.AdmobInterstitialAdapter", 15},
    {"com.aiming.mdt.sdk.ad.videoad.adapter.AdmobVideoAdapter", 15},
};

// While this is empty, ReportAdmobAdData uses the table "tolmersdk_ads".
auto& s_tolmeradsTableName = engine::GameStatic<std::string>();

int AdSourceOf(std::string_view adapterName) {
    for (const auto& [name, source] : kAdSources)
        if (name == adapterName) return source;
    return 0;
}

}  // namespace

void TLMAdmobManager::SetTolmerAdsTableName(std::string tableName) {
    s_tolmeradsTableName = std::move(tableName);
}

// Seconds are rounded to the nearest, not cut off: 1400 ms gives 1 and 1600 ms gives 2. A
// difference between two such stamps can therefore be off by up to a second from the time that
// really passed.
int64_t TLMAdmobManager::GetTimeStamp(bool bSecondsflag) {
    const int64_t milliseconds = engine::Time::WallClockMs();
    return bSecondsflag ? std::llrint(static_cast<double>(milliseconds) / 1000) : milliseconds;
}

void TLMAdmobManager::ReportRewardVideoBtnAvailable(bool available) {
    Report(rewardBasedVideo, available ? AdAction::ButtonAvailable : AdAction::ButtonUnavailable);
}

// The scene and show values come from the caller and not from a slot. A scene that no slot has is
// accepted, and its reserve1 is then 0.
void TLMAdmobManager::ReportAdShowChance(AdScene scene, const ShowValues& show) {
    ReportAdmobAd({.scene = scene, .action = AdAction::ShowChance, .show = show});
}

void TLMAdmobManager::Report(const Slot& slot, AdAction action) {
    ReportAdmobAd({.scene = slot.scene, .action = action});
}

void TLMAdmobManager::ReportLoaded(const Slot& slot) {
    // The values are given by position, so this line depends on AdReport beginning with the
    // adapter name, the scene and the action, in that order.
    ReportAdmobAd({slot.Adapter(), slot.scene, AdAction::Loaded});
}

void TLMAdmobManager::ReportLoadFailed(const Slot& slot) {
    // The network is checked when the failure is reported, not when the load began, so a
    // connection lost or regained in between changes the answer.
    const bool isOffline =
        engine::Application::InternetReachability() == engine::Reachability::NotReachable;
    ReportAdmobAd({.adapterName = slot.Adapter(),
                   .scene = slot.scene,
                   .action = AdAction::LoadFailed,
                   .failure = isOffline ? kNoNetwork : kOtherFailure});
}

void TLMAdmobManager::ReportShowing(const Slot& slot, AdAction action) {
    ReportAdmobAd(
        {.adapterName = slot.Adapter(), .scene = slot.scene, .action = action, .show = slot.show});
}

void TLMAdmobManager::ReportAdmobAd(const AdReport& report) {
    ReportAdmobAdData(report, AdSourceOf(report.adapterName));
}

void TLMAdmobManager::ReportAdmobAdData(const AdReport& report, int ad_source) {
    const Slot* slot = SlotOf(report.scene);
    // Sent as reserve2 for a ShowFailed record only; other actions send 0 there. 1 means that the
    // slot was still loading when the show failed, 2 that it was not loading or that the scene has
    // no slot.
    const int loadState = slot && slot->isLoading ? 1 : 2;
    // One reading of the clock serves both uptime2 and player_time, so the two cannot differ
    // within a record.
    const std::string time = ToText(static_cast<int32_t>(GetTimeStamp(true)));
    // The adapter name travels in reserve3 beside its number, so an adapter without a row in
    // kAdSources can still be told from the record.
    ReportDorvelDictionaryData(
        s_tolmeradsTableName.empty() ? "tolmersdk_ads" : s_tolmeradsTableName,
        {{"uptime2", time},
         {"player_time", time},
         {"scene", ToText(report.scene)},
         {"action", ToText(report.action)},
         {"ad_source", ToText(ad_source)},
         {"commercial", report.commercial ? "1" : "0"},
         {"failure", ToText(report.failure)},
         {"remove_ads", report.remove_ads ? "1" : "0"},
         {"reserve1", ToText(SecondsFor(report))},
         {"reserve2", ToText(report.action == AdAction::ShowFailed ? loadState : 0)},
         {"reserve3", report.adapterName},
         {"reserve4", ToText(sdkVersion)},
         {"scene1", ToText(report.show.scene1)},
         {"cid", ToText(report.show.cid)},
         {"completion", ToText(report.show.completion)},
         {"retry_show", ToText(report.show.retry_show)},
         {"mediation_type", "1"}});
}

/// The seconds since the previous call of the same kind, or that a load took.
int TLMAdmobManager::SecondsFor(const AdReport& report) const {
    // The slot's stamps must be in seconds, as GetTimeStamp(true) gives them. A stamp of 1000 read
    // at 1012 gives 12, and a stamp of 0, meaning no earlier call, gives 0. For RequestCalled and
    // ShowChance the slot must still hold the previous stamp, so the new one may be stored only
    // after the report.
    const Slot* slot = SlotOf(report.scene);
    if (!slot) return 0;
    const auto since = [](int64_t stamp) {
        return stamp > 0 ? static_cast<int>(GetTimeStamp(true) - stamp) : 0;
    };
    switch (report.action) {
        case AdAction::RequestCalled: return since(slot->lastCallRequestTime);
        case AdAction::ShowChance: return since(slot->lastCallShowTime);
        case AdAction::Loaded:
        case AdAction::LoadFailed: return since(slot->requestTime);
        default: return 0;
    }
}

// Null when no slot has the scene, which both callers check. The pointer refers to a member of
// this manager and is valid no longer than the manager itself.
const TLMAdmobManager::Slot* TLMAdmobManager::SlotOf(AdScene scene) const {
    for (const Slot* slot : {&rewardBasedVideo, &admobInterstitialAd, &bannerView})
        if (slot->scene == scene) return slot;
    return nullptr;
}

void TLMAdmobManager::ReportDorvelDictionaryData(const std::string& tableName,
                                                 const ReportFields& reportDict) {
    std::vector<std::string> pairs;
    // Fields keep the order of reportDict, and the separator stands only between them:
    // "scene=1&action=2".
    for (const auto& [key, value] : reportDict)
        pairs.push_back(engine::Format("{0}={1}", key, value));
    ReportData(tableName, engine::Join(pairs, "&"));
}

void TLMAdmobManager::ReportData(const std::string& tableName, const std::string& data) {
    reportUtils.CallStatic("reportData", tableName, data);
}
