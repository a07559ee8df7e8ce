#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "platform/services/java.h"

/// The bridge to the publisher's Android SDK. It tells the analytics service when the application
/// pauses, resumes and quits, and carries the game's records there. The other operations each pass
/// on to one Java method.
class TolmerSDKUtils final : public engine::Component {
public:
    /// Creates the bridge and starts the SDK, unless that is done.
    static void Initialize();
    /// Empty before Initialize.
    static engine::Ref<TolmerSDKUtils> Instance();

    void ReportData(const std::string& tableName, const std::string& data);
    void ReportEvent(int action);

    // The promotion service's videos.
    bool CanShowSmallVideo(int scene, bool isClicked);
    void ShowSmallVideo(int leftMargin, int bottomMargin, int width, int height, int scene);
    void HideSmallVideo();
    bool CanShowRewardedVideo(int scene, bool isClicked);
    bool ShowRewardedVideo(int scene);
    bool CanShowHitTopRewardedVideo(int scene, bool isClicked);
    bool ShowHitTopRewardedVideo(int scene);

    // Its screens and cards. A card's data is JSON, and is handed back when it is clicked.
    bool CanShowOpenScreen(int scenes, bool isNewPlayer);
    void ShowOpenScreen();
    bool CanShowInsertScreen();
    void ShowInsertScreen();
    bool CanShowResultCard();
    std::string GetResultCardData();
    void ClickResultCard(const std::string& jsonData);
    bool CanShowSettingCardRedDot();
    bool CanShowSettingCard();
    std::string GetSettingCardData();
    void ClickSettingCard(const std::string& jsonData);
    bool CanShowFamilyGamesRedDot();
    bool CanShowFamilyGamesCard();
    std::string GetFamilyGamesData();
    void ClickFamilyGameCard(const std::string& jsonData);
    bool IsInnerPushAppInstalled(const std::string& jsonDataForShow);
    void showGifIcon(int leftMargin, int bottomMargin, int width, int height,
                     const std::string& iconUrl, const std::string& toUrl);
    void hideGifIcon();
    void LoadFeedback(const std::string& url, const std::string& appID, bool isChina,
                      const std::string& feedbackUrl);

    // The cloud configuration.
    /// `language` is the engine's name of a language, or else a code.
    void PullCloudConfigData(std::string_view language);
    int getIntValue(int func_type, const std::string& section, const std::string& key,
                    int defaultValue);
    int64_t getLongValue(int func_type, const std::string& section, const std::string& key,
                         int64_t defaultValue);
    bool getBooleanValue(int func_type, const std::string& section, const std::string& key,
                         bool defaultValue);
    double getDoubleValue(int func_type, const std::string& section, const std::string& key,
                          double defaultValue);
    std::string getStringValue(int func_type, const std::string& section, const std::string& key,
                               const std::string& defaultValue);
    std::string getJsonData(int func_type, const std::string& section);

    // Notifications.
    void scheduleLocalNotification(int notificationId, const std::string& title,
                                   const std::string& content,
                                   const std::string& attachmentFilePath, int64_t showDate,
                                   int64_t intervalTime, const std::string& notifyInfo);
    void cancelledNotification(int notificationId);

    // The device.
    std::string getDeviceId();
    int getNetworkStatus();
    std::string getCurrentTime() { return {}; }
    void showLoadingView(float /*red*/, float /*green*/, float /*blue*/, float /*alpha*/) {
        isLoadingViewShow = true;
    }
    void dismissLoadingView() { isLoadingViewShow = false; }

    /// Messages from Java are written to the console; three of them also raise the events below.
    bool OnMessage(std::string_view method, std::string_view argument) override;

    engine::Signal<std::string_view> onUserAgreeReceiveNotificationEvent;
    engine::Signal<std::string_view> onReceiveLocalNotificationEvent;
    engine::Signal<std::string_view> onReceiveRemoteNotificationEvent;
    bool isLoadingViewShow = false;

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void Init();
    void InitTolmerSDK();
    void unInitPromotionSdk();
    void SetVandorInit(bool isInit);
    void DorvelEvent(std::string_view eventName, std::vector<platform::JavaValue> args = {});

    platform::JavaHandle tlm_promotionUtils_vandor;
    platform::JavaHandle dorvel_vandor;  ///< The analytics service.
    platform::JavaHandle cloud_hepler_vandor;
    platform::JavaHandle reportUtils;
    platform::JavaHandle tlm_native_util;
};
