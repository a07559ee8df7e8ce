// The manager and the facade, against a network whose events the test raises by hand.

#include "platform/ads/ad.h"
#include "tests/platform/phone.h"

namespace platform {
namespace {

// An advert that does nothing by itself: it notes what it is asked, and a test sets `loaded` and
// raises the events. Showing uses the load up, so a second show finds nothing ready.
struct HandAdvert final : Advert {
    void Load(const std::string&, const AdRequest& request) override {
        requests.push_back(request);
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override { loaded = false; }
    void Destroy() override { destroyed = true; }
    std::string AdapterName() const override { return "WMRewardVideoCustomEvent"; }

    AdListener raise;
    std::vector<AdRequest> requests;
    bool loaded = false;
    bool destroyed = false;
};

// `latest` moves on whenever an advert of the same kind is created, so a test that needs the
// earlier one must hold its own pointer.
struct HandNetwork final : AdNetwork {
    std::shared_ptr<Advert> Create(AdFormat format, AdListener listener) override {
        auto& advert = latest[format.kind] = std::make_shared<HandAdvert>();
        advert->raise = std::move(listener);
        return advert;
    }
    const MediationAdapter* FindAdapter(std::string_view) override { return &adapter; }

    std::map<AdKind, std::shared_ptr<HandAdvert>> latest;
    std::string consents;
    MediationAdapter adapter{[this](const auto& form) { consents += Phone::Describe(form) + ";"; }};
};

struct Ads : testing::Test {
    Ads() { services.ads = network; }

    // Discards the calls made while starting, so that a test counts its own records alone. The
    // constructor leaves this out because the consent test initialises the manager by hand.
    void Start() {
        AD::Instance().Initialize();
        manager = TLMAdmobManager::Instance();
        phone.Frames();
        phone.TakeCalls();
    }

    HandAdvert& Video() { return *network->latest.at(AdKind::RewardedVideo); }
    HandAdvert& Interstitial() { return *network->latest.at(AdKind::Interstitial); }

    void Fill(HandAdvert& advert) {
        advert.loaded = true;
        advert.raise.loaded();
        phone.Frames();
    }
    void Fail(HandAdvert& advert) {
        advert.raise.failedToLoad({"empty"});
        phone.Frames();
    }

    /// The value of a key in each record since the last time.
    std::string Take(const std::string& key) {
        // Reading empties the recorder, so a batch of records can be read by one key only. The
        // equals sign keeps `scene` from matching `scene1`.
        std::vector<std::string> values;
        for (const std::string& call : std::exchange(phone.java->calls, {}))
            for (const std::string_view pair : engine::Split(call, '&'))
                if (pair.starts_with(key + "=")) values.emplace_back(pair.substr(key.size() + 1));
        return engine::Join(values, " ");
    }

    Phone phone;
    std::shared_ptr<HandNetwork> network = std::make_shared<HandNetwork>();
    TLMAdmobManager* manager = nullptr;
};

TEST_F(Ads, RecordsHoldTheirSeventeenKeysInOrder) {
    Start();
    // The seven seconds turn up twice: in the clock, 1781524800 + 7, and as reserve1=7.
    phone.Wait(7);
    Fill(Video());
    EXPECT_EQ(phone.TakeCalls(),
              "reportData(tolmersdk_ads, uptime2=1781524807&player_time=1781524807&scene=5"
              "&action=103&ad_source=10&commercial=1&failure=0&remove_ads=0&reserve1=7&reserve2=0"
              "&reserve3=WMRewardVideoCustomEvent&reserve4=1.3.3&scene1=0&cid=0&completion=0"
              "&retry_show=0&mediation_type=1)");

    TLMAdmobManager::SetTolmerAdsTableName("other");
    // The first number needs more than 32 bits and must arrive whole in scene1; 4, 2 and 1 go to
    // cid, completion and retry_show.
    EXPECT_FALSE(manager->ShowInterstitialAd(5'000'000'000, 4, 2, 1));
    EXPECT_EQ(phone.java->calls.at(1),
              "reportData(other, uptime2=1781524807&player_time=1781524807&scene=1&action=10"
              "&ad_source=0&commercial=1&failure=1&remove_ads=0&reserve1=0&reserve2=1&reserve3="
              "&reserve4=1.3.3&scene1=5000000000&cid=4&completion=2&retry_show=1"
              "&mediation_type=1)");
    EXPECT_EQ(Take("action"), "102 10 101 106");

    // With these, 7 + 35 = 42 seconds have gone by since Start, which is what the first record
    // below holds.
    phone.Wait(35);
    manager->RequestRewardedVideoAd("unit");
    EXPECT_EQ(Take("reserve1"), "42 0");
    manager->RequestRewardedVideoAd("unit");
    manager->RequestRewardedVideoAd("");
    EXPECT_EQ(Take("action"), "101 105 101");
}

TEST_F(Ads, AFailedLoadIsRetriedThreeTimesAndAgainWhenTheNetworkIsBack) {
    Start();
    // Four failures write four 104s but three pairs of 101 8, because the fourth has no retry
    // left. The interstitial writes its pair ahead of the 104, the video after it.
    for (int i = 0; i < 4; ++i) Fail(Video());
    EXPECT_EQ(Take("action"), "104 101 8 104 101 8 104 101 8 104");
    for (int i = 0; i < 4; ++i) Fail(Interstitial());
    EXPECT_EQ(Take("action"), "101 8 104 101 8 104 101 8 104 104");

    // Both kinds load again, and the video's next failure is followed by 101 8 once more: its
    // count of retries has begun anew.
    engine::Scene::Send("AdmobUtil", "onNetWorkAviable", "wifi");
    EXPECT_EQ(Take("scene"), "1 1 5 5");
    Fail(Video());
    EXPECT_EQ(Take("action"), "104 101 8");
}

TEST_F(Ads, TheRewardComesBeforeTheCloseOrNotAtAll) {
    // Marks rather than delays: -1 raises the reward before the close and 99 raises none, though
    // the test still waits that long.
    constexpr double kBeforeClose = -1, kNever = 99;
    const struct {
        double rewardAfterClose;
        const char* atOnce;
        const char* inTheEnd;
        const char* actions;
    } cases[] = {{kBeforeClose, "2354", "2354", "102 3 4 7 101 8"},
                 {0.3, "23", "2354", "102 3 7 101 8 4"},
                 {0.8, "23", "234", "102 3 7 101 8 4"},
                 {kNever, "23", "234", "102 3 7 101 8"}};
    Start();
    // The close is held back a while for a late reward. At 0.3 seconds the reward is in time and
    // is told first, 5 then 4. At 0.8 the close has already been told, so the caller hears no 5,
    // yet the record 4 is still written.
    for (const auto& c : cases) {
        Fill(Video());
        phone.TakeCalls();
        std::string heard;
        AD::Instance().ShowRewardVideo([&](ADStatus status) { heard += engine::ToText(status); });
        Video().raise.opening();
        Video().raise.started();
        if (c.rewardAfterClose == kBeforeClose) Video().raise.rewarded({});
        Video().raise.closed();
        phone.Frames();
        EXPECT_EQ(heard, c.atOnce) << c.rewardAfterClose;

        phone.Wait(c.rewardAfterClose);
        if (c.rewardAfterClose > 0 && c.rewardAfterClose < kNever) Video().raise.rewarded({});
        phone.Wait(1);
        EXPECT_EQ(heard, c.inTheEnd) << c.rewardAfterClose;
        EXPECT_EQ(Take("action"), c.actions) << c.rewardAfterClose;
    }
}

TEST_F(Ads, OnlyTheLastLivingCallerHearsOfAVideo) {
    Start();
    Fill(Video());
    int heard = 0;
    auto form = std::make_unique<engine::Object>();
    // Were this caller kept, `heard` would jump by 100. The next one is tied to `form`, so once
    // that is destroyed the reward reaches nobody and the count stays at the 1 from the opening.
    AD::Instance().ShowRewardVideo([&](ADStatus) { heard += 100; });
    AD::Instance().ShowRewardVideo({form.get(), [&](ADStatus) { ++heard; }});
    Video().raise.opening();
    phone.Frames();
    form.reset();
    AD::Instance().EditorReward();
    EXPECT_EQ(heard, 1);
}

TEST_F(Ads, AClosedInterstitialIsReplacedWithoutLosingALoadUnderWay) {
    Start();
    for (const bool showsTwice : {false, true}) {
        Fill(Interstitial());
        const auto shown = network->latest.at(AdKind::Interstitial);
        EXPECT_TRUE(manager->ShowInterstitialAd(1, 4, 1, 0));
        // The first show has used the load up, so this one leaves a new load under way, which the
        // close must not throw away. That is why `shown` is not destroyed in this round.
        if (showsTwice) manager->ShowInterstitialAd(1, 4, 1, 0);
        shown->raise.closed();
        phone.Frames();
        EXPECT_EQ(shown->destroyed, !showsTwice);
        EXPECT_FALSE(Interstitial().destroyed);
        EXPECT_TRUE(manager->IsInterstitialAdLoading());
    }
}

TEST_F(Ads, ConsentReachesEachAdapterOnceAndMarksEveryRequest) {
    TLMAdmobManager::Initialize("", false);
    EXPECT_FALSE(TLMAdmobManager::Instance());
    TLMAdmobManager::Initialize("app", false);
    EXPECT_EQ(network->consents, "False;2, 1.0.0;False;False;True;0;");
    EXPECT_EQ(phone.TakeCalls(),
              "setAdmobConsentStatus(False) setAdmobConsentStatus(False) getTestDevice(activity)");

    TLMAdmobManager::Instance()->RequestRewardedVideoAd("unit");
    TLMAdmobManager::SetGDPRAgreedStaus(true);
    Fail(Video());
    // A video loads again on the same advert, so its list holds both requests: the first made
    // without consent, the second a retry after it was given.
    EXPECT_EQ(Video().requests.at(0).extras.at("npa"), "1");
    EXPECT_TRUE(Video().requests.at(1).extras.empty());
}

}  // namespace
}  // namespace platform
