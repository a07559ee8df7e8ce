// The whole bridge on the desktop's stand-ins.

#include <sys/stat.h>

#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/text.h"
#include "engine/input/input.h"
#include "platform/ads/ad.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/native/native_util.h"
#include "platform/native/tolmer_sdk_utils.h"
#include "tests/platform/phone.h"
#include "tests/support/child_process.h"
#include "tests/support/in_the_way.h"

namespace platform {
namespace {

using engine::Scene;

/// Treats pauses as the garage does.
struct Garage final : engine::Component {
    // The trace shows the flag at both ends of a pause: "[True True] " means that it was still up
    // at the resume. It is lowered only after it has been written down.
    void OnPause(bool paused) override {
        trace += engine::Format(paused ? "[{0} " : "{0}] ", AD::Instance().ADShow);
        if (!paused) AD::Instance().ADShow = false;
    }
    std::string trace;
};

struct Desktop : testing::Test {
    // The platform is added before the adverts are initialised, and the second of waiting gives
    // the first video time to load, which ShowVideo asserts.
    Desktop() {
        node.Add<DesktopPlatform>();
        AD::Instance().Initialize();
        stage.Wait(1);
    }

    void ShowVideo() {
        ASSERT_TRUE(AD::Instance().RewardVideoCanShow());
        garage.trace.clear();
        AD::Instance().ShowRewardVideo(
            [this](ADStatus status) { garage.trace += engine::Format("{0} ", status); });
    }

    Stage stage;
    engine::Node& node = engine::Node::Create("Desktop");
    Garage& garage = node.Add<Garage>();
};

TEST_F(Desktop, AVideoOpensBeforeItsPauseAndEndsAfterTheResume) {
    const std::pair<AdBehaviour, const char*> cases[] = {
        {AdBehaviour::Reward, "2 3 [True True] 5 4 "},
        {AdBehaviour::LateReward, "2 3 [True True] 5 4 "},
        {AdBehaviour::Skip, "2 3 [True True] 4 "}};
    // A late reward must look like a punctual one, while a skipped video ends with 4 and no 5.
    // Each round also relies on the one before it to have left a new video ready.
    for (const auto& [behaviour, trace] : cases) {
        StandInAdNetwork::behaviour = behaviour;
        ShowVideo();
        stage.Wait(5);
        EXPECT_EQ(garage.trace, trace);
        EXPECT_FALSE(AD::Instance().ADShow);
        EXPECT_EQ(Scene::FindNode("AdCard"), nullptr);
    }
}

TEST_F(Desktop, TheCardCountsWhileTheGameStandsStillAndClosesEarlyWithoutReward) {
    ShowVideo();
    stage.Frames();
    // Game time must stand still from here, though 11.5 seconds pass. Only 1.5 of them may count
    // on the card, since the host is paused for the other ten; with those it would be gone, as it
    // is within five seconds in the test above.
    const double pausedAt = engine::Time::Now();
    stage.Wait(1.5);
    stage.host.SetPaused(true);  // Minimised: the card waits too.
    stage.Wait(10);
    stage.host.SetPaused(false);
    stage.Frames();
    EXPECT_EQ(engine::Time::Now(), pausedAt);
    EXPECT_EQ(Scene::FindNode("Countdown/Count")->Require<engine::Text>().text, "2");

    const auto button = ScreenBounds(engine::LayoutRect::Of(*Scene::FindNode("AdCard/BtnClose")));
    engine::Input::Post(engine::InputEvent::PointerDown(button->Center()));
    engine::Input::Post(engine::InputEvent::PointerUp(button->Center()));
    stage.Wait(1);
    EXPECT_EQ(garage.trace, "2 3 [True True] 4 ");
}

TEST_F(Desktop, VideosReturnAfterNoFillAndAfterSilence) {
    for (const AdBehaviour outage : {AdBehaviour::NoFill, AdBehaviour::Silent}) {
        StandInAdNetwork::behaviour = outage;
        stage.Frames();
        // Uses up the video that is ready, so that the next load meets the outage.
        AD::Instance().ShowRewardVideo(nullptr);
        stage.Wait(5);
        EXPECT_FALSE(AD::Instance().RewardVideoCanShow());
        // After NoFill the request has ended, while after Silent it still stands open.
        EXPECT_EQ(TLMAdmobManager::Instance()->IsRewardedVideoAdLoading(),
                  outage == AdBehaviour::Silent);
        StandInAdNetwork::behaviour = AdBehaviour::Reward;
        // The test requests nothing itself: a video has to be back within a second of the
        // recovery, even where the old request stood open.
        stage.Wait(1);
        EXPECT_TRUE(AD::Instance().RewardVideoCanShow());
    }
}

TEST_F(Desktop, AnInterstitialPausesTheGameAndABannerDoesNot) {
    TLMAdmobManager& manager = *TLMAdmobManager::Instance();
    manager.RequestBanner("unit", BannerSize::Normal, BannerPosition::TopRight);
    stage.Wait(1);
    // The right and top edges lie at 720 and 1280, so the strip of 640 by 100 fills the upper
    // right corner, with y growing upwards.
    EXPECT_EQ(ScreenBounds(engine::LayoutRect::Of(*Scene::FindNode("AdBanner/Strip"))),
              (engine::Rect{{80, 1180}, {720, 1280}}));
    manager.HiddenBannerView();
    EXPECT_EQ(Scene::FindNode("AdBanner"), nullptr);

    EXPECT_TRUE(manager.ShowInterstitialAd(1, 4, 1, 0));
    stage.Wait(4);
    // A single pair of brackets shows that the banner paused nothing, and the False in it that an
    // interstitial leaves ADShow down.
    EXPECT_EQ(garage.trace, "[False False] ");
    EXPECT_TRUE(manager.IsInterstitialReady());
}

TEST_F(Desktop, JavaKeepsRecordsInABoundedFileAndAnswersWithFactsOrDefaults) {
    TolmerSDKUtils::Initialize();
    TolmerSDKUtils& bridge = *TolmerSDKUtils::Instance();
    // Each of these fills the file by itself, so the old log is replaced and not added to. It ends
    // up with one line: `big`, a tab, kMaxBytes letters and a line break, which makes kMaxBytes +
    // 5.
    for (int i = 0; i < 2; ++i) bridge.ReportData("big", std::string(AnalyticsLog::kMaxBytes, 'x'));
    bridge.ReportData("table", "&a=1&b=");
    EXPECT_EQ(engine::AsText(*engine::ReadFile(stage.dataDir / "analytics.log")),
              "table\t&a=1&b=\n");
    EXPECT_EQ(std::filesystem::file_size(stage.dataDir / "analytics.log.old"),
              AnalyticsLog::kMaxBytes + 5);

    // A folder where the full file goes is set aside, not kept in the way for good.
    std::filesystem::rename(stage.dataDir / "analytics.log.old", stage.dataDir / "kept");
    // With something inside, the folder can neither be overwritten by a rename nor removed as an
    // empty one.
    std::filesystem::create_directories(stage.dataDir / "analytics.log.old/inside");
    bridge.ReportData("big", std::string(AnalyticsLog::kMaxBytes, 'x'));
    bridge.ReportData("table", "&c=2");
    EXPECT_EQ(engine::AsText(*engine::ReadFile(stage.dataDir / "analytics.log")), "table\t&c=2\n");
    EXPECT_EQ(stage.log.Take("analytics.log.old' is set aside as"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(stage.dataDir / "analytics.log.old.unreadable-1"));

    EXPECT_EQ(bridge.getLongValue(1, "section", "key", 42), 42);
    EXPECT_FALSE(bridge.CanShowResultCard());
    TLMNativeUtil::Instance().Init();
    EXPECT_GT(TLMNativeUtil::Instance().getPhysicalMemory(), 0);
}

// Whatever stands in the log's place is set aside, as it is for the kept log: the records neither
// wait on it, nor go where a link leads, nor are dropped at every start.
TEST(AnalyticsFile, WhatIsNotAFileInItsPlaceIsSetAsideAndNeitherWaitedOnNorWritten) {
    const TempDir outside;
    // A link may lead here, so the text must be the same afterwards.
    outside.Write("file", "outside");
    auto cases = ThingsInTheWay(outside);
    // Writes through this link would seem to succeed and yet keep nothing.
    cases.push_back({"a link to a device",
                     [](const auto& path) { std::filesystem::create_symlink("/dev/null", path); },
                     "it is a link, not a file"});
    for (const auto& c : cases) {
        const TempDir folder;
        const std::string path = folder / "analytics.log";
        c.make(path);
        LogWatch log;
        // The time limit turns a wait without end into a failure; opening a pipe, for one, can
        // block for ever.
        ASSERT_TRUE(EndsWithin(10, [&] {
            AnalyticsLog analytics(folder.Path());
            // Two records show that the thing is set aside once and that the second joins the
            // first in the new file.
            for (int i = 0; i < 2; ++i) analytics.Append("table", "&a=1");
            return log.Take("'" + path + "' is set aside as '" + path + ".unreadable-1' (" +
                            c.reason + ").") == 1 &&
                   engine::AsText(engine::ReadFile(path).value_or(engine::Bytes())) ==
                       "table\t&a=1\ntable\t&a=1\n" &&
                   engine::AsText(*engine::ReadFile(outside / "file")) == "outside";
        })) << c.what;
    }
}

}  // namespace
}  // namespace platform
