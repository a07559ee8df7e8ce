/*
 * Drives the publisher's bridges against the recording Java runtime and compares the calls they
 * make word for word. It follows the application from start to exit, the time stamps that end a
 * record, the events sent before a Java object exists, and a callback that waits for sign-in.
 */
#include "platform/analytics/app_log.h"
#include "platform/analytics/dorvel.h"
#include "platform/game_center_manager.h"
#include "platform/native/tolmer_sdk_utils.h"
#include "tests/platform/phone.h"
#include "tests/support/time_zone.h"

namespace {

TEST(PublisherBridge, StartsOnceAndFollowsTheApplication) {
    auto phone = std::make_unique<Phone>();
    // Kept apart from the phone, whose destruction makes the last two calls that the test reads.
    const auto java = phone->java;
    TolmerSDKUtils::Initialize();
    TolmerSDKUtils::Initialize();
    EXPECT_EQ(phone->TakeCalls(),
              "initPromotionSdk(activity) setAppsflyerDeviceId() setVandorInit(True) onResume()");

    std::string notice;
    TolmerSDKUtils& bridge = *TolmerSDKUtils::Instance();
    bridge.onReceiveLocalNotificationEvent.Connect([&](std::string_view text) { notice = text; });
    engine::Scene::Send("Nativeutil", "receiveLocalNotification", "hello");
    EXPECT_EQ(notice, "hello");

    // A language with a known code is sent as that code, `he`; the other goes out under its name.
    bridge.PullCloudConfigData("Hebrew");
    bridge.PullCloudConfigData("Basque");
    phone->host.SetPaused(true);
    phone->host.SetPaused(false);
    phone.reset();
    EXPECT_EQ(engine::Join(java->calls, " "),
              "pullCloudConfigData(he) pullCloudConfigData(Basque) onPause() onResume() "
              "onGameExit() unInitPromotionSdk()");
}

TEST(Dorvel, EndsItsRecordsWithTheLocalTimeAndTheUniversalSeconds) {
    // Summer time here is one hour ahead of universal time, so noon at 1781524800 is written as
    // 13:00:00, while uptime keeps the universal seconds.
    const TimeZone zone("WEST0SUMMER-1,M3.5.0,M10.5.0");
    Phone phone;
    TolmerSDKUtils::Initialize();
    phone.TakeCalls();
    Dorvel::Report_corvane_games_level(2, 1, Dorvel::kRaceLost, -1, 40, 0, "");
    Dorvel::Report_corvane_gameplay_data(1, 2, 3, 4, Dorvel::kNewHighestCar);
    const std::string time = "&player_time=06-15-13:00:00&uptime=1781524800)";
    EXPECT_EQ(phone.java->calls.at(0),
              "reportData(corvane_games_level, &player_level=2&player_car=1&race_status=3"
              "&race_rank=-1&percentage=40&player_number=0&player_list=" +
                  time);
    EXPECT_EQ(phone.java->calls.at(1),
              "reportData(corvane_gameplay_data, &user_level=1&cars_level=2&player_mission=3"
              "&player_mission_number=4&scenes=2" +
                  time);
}

TEST(AppLog, SendsNothingBeforeItHasItsJavaObject) {
    Phone phone;
    AppLog::OnEvent("lost");
    AppLog::Init();
    // Init alone is not enough: until InitAndroid has run, events are dropped and not kept for
    // later.
    AppLog::OnEvent("lost");
    AppLog::g_Instance->InitAndroid(7, "name", "channel");
    // The pairs keep the order they are given in, z before a.
    AppLog::OnEvent("win", {{"z", "1"}, {"a", "2"}});
    EXPECT_EQ(phone.TakeCalls(), "AppLogInit(7, name, channel) OnAppLogEvent(win, z=1\na=2\n)");
}

TEST(GameCenterManager, OpensTheRankPanelOnceAuthenticated) {
    Phone phone;
    auto& manager = GameCenterManager::GetInstance();
    std::string trace;
    // Waits through the failed sign-in and runs at the first success; the second success does not
    // run it again.
    manager.HandleOpenRankPanel([&] { trace += "waited "; });
    for (const bool success : {false, true, true}) {
        trace += success ? "yes " : "no ";
        manager.HandleAuthenticated(success);
    }
    manager.HandleOpenRankPanel([&] { trace += "at once"; });
    EXPECT_EQ(trace, "no yes waited yes at once");
}

}  // namespace
