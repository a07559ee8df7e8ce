#pragma once

#include <atomic>

#include "engine/base/statics.h"
#include "engine/scene/component.h"
#include "platform/ads/ad_event.h"
#include "platform/services/ad_network.h"

/// Drives the advertisement SDK for one rewarded video, one interstitial and one banner: requests
/// and shows them, retries failed loads, raises the SDK's events on the main thread and reports
/// every step. For rewarded videos the game goes through AD.
class TLMAdmobManager final : public engine::Component {
public:
    static constexpr std::string_view sdkVersion = "1.3.3";

    using BannerViewSize = platform::BannerSize;
    using BannerViewPostion = platform::BannerPosition;

    /// Passes the consent on, then creates the manager and starts the SDK, unless that is done.
    static void Initialize(const std::string& appid, bool isAgreedGDPRPolicy);
    /// Empty before Initialize.
    static engine::Ref<TLMAdmobManager> Instance();

    /// Whether the player agreed to personalised advertising.
    static void SetGDPRAgreedStaus(bool isAgreed);
    static bool GetGDPRAgreedStaus();

    /// Each starts a load, unless one is loaded or loading. A retry counts towards the limit.
    void RequestRewardedVideoAd(std::string adUnitId, bool isRetry = false);
    void RequestInterstitialAd(std::string adUnitId, bool isRetry = false);
    /// Replaces a loaded banner.
    void RequestBanner(std::string adUnitId, BannerViewSize size, BannerViewPostion postion);

    /// The values go into the reports. With nothing loaded: false, and a new load is requested.
    bool ShowRewardedVideoAd(int64_t scene1, int cid, int completion, int retry_show);
    bool ShowInterstitialAd(int64_t scene1, int cid, int completion, int retry_show);
    void ShowBannerView(int64_t scene1, int cid, int completion, int retry_show);
    void HiddenBannerView();

    bool IsRewardedVideoReady() const { return rewardBasedVideo.IsLoaded(); }
    bool IsInterstitialReady() const { return admobInterstitialAd.IsLoaded(); }
    bool IsBannerReady() const { return bannerView.advert && isBannerAdLoaded; }
    bool IsRewardedVideoAdLoading() const { return rewardBasedVideo.isLoading; }
    bool IsInterstitialAdLoading() const { return admobInterstitialAd.isLoading; }

    /// The unit that the manager's own requests use from now on.
    void ResetRewardVideoAdUnitId(std::string id) { rewardBasedVideo.unitId = std::move(id); }
    void ResetInterstitialAdUnitId(std::string id) { admobInterstitialAd.unitId = std::move(id); }
    void ResetBannerAdUnitId(std::string id) { bannerView.unitId = std::move(id); }

    void ShowMediationTestSuite(const std::string& appid);

    /// Requests whatever is missing. Java sends it as a message when the network has come back.
    void onNetWorkAviable(std::string_view networkType);
    bool OnMessage(std::string_view method, std::string_view argument) override;

    // Events. A reward is always raised before its close, or not at all.

    AdEvent<> TLMAdmobRewardVideoOnAdLoaded;
    AdEvent<const platform::AdFailure&> TLMAdmobRewardVideoOnAdFailedToLoad;
    AdEvent<> TLMAdmobRewardVideoOnAdOpening;
    AdEvent<> TLMAdmobRewardVideoOnAdStarted;
    AdEvent<> TLMAdmobRewardVideoOnAdClosed;
    AdEvent<const platform::AdReward&> TLMAdmobRewardVideoOnAdRewarded;
    AdEvent<> TLMAdmobRewardVideoOnAdLeavingApplication;

    AdEvent<> TLMAdmobInterstitialOnAdLoaded;
    AdEvent<const platform::AdFailure&> TLMAdmobInterstitialOnAdFailedToLoad;
    AdEvent<> TLMAdmobInterstitialOnAdOpening;
    AdEvent<> TLMAdmobInterstitialOnAdClosed;
    AdEvent<> TLMAdmobInterstitialOnAdLeavingApplication;

    AdEvent<> TLMAdmobBannerOnAdLoaded;
    AdEvent<const platform::AdFailure&> TLMAdmobBannerOnAdFailedToLoad;
    AdEvent<> TLMAdmobBannerOnAdOpening;
    AdEvent<> TLMAdmobBannerOnAdClosed;
    AdEvent<> TLMAdmobBannerOnAdLeavingApplication;

    // Reports. The numbers are the analytics service's.

    enum class AdScene { Interstitial = 1, RewardedVideo = 5, Banner = 6 };

    enum class AdAction {
        Shown = 1,
        LeftApplication = 2,
        VideoStarted = 3,
        RewardGranted = 4,
        ButtonUnavailable = 6,
        Closed = 7,
        LoadStarted = 8,
        ShowFailed = 10,
        ButtonAvailable = 11,
        RequestCalled = 101,
        ShowChance = 102,
        Loaded = 103,
        LoadFailed = 104,
        AlreadyLoaded = 105,
        AlreadyLoading = 106,
    };

    /// What the caller of a show said about the occasion.
    struct ShowValues {
        int64_t scene1 = 0;
        int cid = 0;
        int completion = 0;
        int retry_show = 0;
    };

    struct AdReport {
        std::string adapterName;
        AdScene scene;
        AdAction action;
        bool commercial = true;
        int failure = 0;
        bool remove_ads = false;
        ShowValues show;
    };

    using ReportFields = std::vector<std::pair<std::string_view, std::string>>;

    /// The empty text stands for "tolmersdk_ads".
    static void SetTolmerAdsTableName(std::string tableName);
    /// Since 1970 UTC, in whole seconds or else milliseconds.
    static int64_t GetTimeStamp(bool bSecondsflag);

    void ReportRewardVideoBtnAvailable(bool available);
    void ReportAdShowChance(AdScene scene, const ShowValues& show);
    /// Finds the number of the report's adapter, for ReportAdmobAdData.
    void ReportAdmobAd(const AdReport& report);
    void ReportAdmobAdData(const AdReport& report, int ad_source);
    void ReportDorvelDictionaryData(const std::string& tableName, const ReportFields& reportDict);
    void ReportData(const std::string& tableName, const std::string& data);

private:
    /// All that the manager keeps about one kind of advertisement. Times are GetTimeStamp seconds.
    struct Slot {
        bool IsLoaded() const { return advert && advert->IsLoaded(); }
        std::string Adapter() const { return advert ? advert->AdapterName() : std::string(); }

        AdScene scene;
        std::shared_ptr<platform::Advert> advert;
        std::string unitId;
        bool isLoading = false;
        int retryCount = 0;
        int64_t requestTime = 0;  ///< When the latest load started.
        int64_t lastCallRequestTime = 0;
        int64_t lastCallShowTime = 0;
        ShowValues show;
    };

    /// Nothing needs to take it: the dispatcher brings every call to the main thread.
    static inline auto& padlock = engine::GameStatic<std::atomic_flag>();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static void checkSDKAndSetGDPRStatus(bool isAgreed);
    bool isOpenAdTest() const;
    platform::AdRequest CreateAdRequest() const;

    bool BeginRequest(Slot& slot, std::string_view operation, std::string_view adUnitId);
    bool RefuseRequest(const Slot& slot, std::string_view operation);
    void StartLoad(Slot& slot);
    bool Show(Slot& slot, bool isReady, const ShowValues& show);

    /// Wraps a handler so that the SDK may call it from any thread.
    template <class... Args>
    std::function<void(Args...)> OnMainThread(void (TLMAdmobManager::*handler)(const Args&...));

    // What the SDK tells of each kind, each brought to the main thread by OnMainThread.

    void initAdmobRewardedVideo();
    void OnDeleteRewardLoaded();
    void OnDeleteRewardFailedToLoad(const platform::AdFailure& failure);
    void OnDeleteRewardOpened();
    void OnDeleteRewardStarted();
    void OnDeleteRewardRewarded(const platform::AdReward& reward);
    void OnDeleteRewardClosed();
    void OnDeletRewardLeftApplication();
    void DelayHandleRewardBasedVideoClosed();

    platform::AdListener InterstitialListener();
    void OnDeleteInterstitialOnAdLoaded();
    void OnDeleteInterstitialOnAdFailedToLoad(const platform::AdFailure& failure);
    void OnDeleteInterstitialOnAdOpened();
    void OnDeleteInterstitialOnAdClosed();
    void OnDeleteInterstitialOnAdLeavingApplication();

    platform::AdListener BannerListener();
    void OnDeleteHandleOnBannerAdLoaded();
    void OnDeleteHandleOnBannerAdFailedToLoad(const platform::AdFailure& failure);
    void OnDeleteHandleOnBannerAdOpened();
    void OnDeleteHandleOnBannerAdClosed();
    void OnDeletHandleOnBannerAdLeavingApplication();
    void PassOnBannerEvent(const AdEvent<>& event, std::string_view handler, AdAction action);

    const Slot* SlotOf(AdScene scene) const;
    int SecondsFor(const AdReport& report) const;
    /// A step of the manager's own, then steps that the SDK told of.
    void Report(const Slot& slot, AdAction action);
    void ReportLoaded(const Slot& slot);
    void ReportLoadFailed(const Slot& slot);
    void ReportShowing(const Slot& slot, AdAction action);

    Slot rewardBasedVideo{AdScene::RewardedVideo};
    Slot admobInterstitialAd{AdScene::Interstitial};
    Slot bannerView{AdScene::Banner};
    bool isBannerAdLoaded = false;

    // Of the video that is showing, or was last.
    platform::AdReward videoRewardedEventArgs;
    bool hasRewarded = false;
    bool hasClosed = false;

    platform::JavaHandle reportUtils{platform::JavaClasses::kReports};
    platform::JavaHandle systemPropertyUtils{"com.tolmer.base.util.SystemProperty"};
    std::string mTestDevice;
};
