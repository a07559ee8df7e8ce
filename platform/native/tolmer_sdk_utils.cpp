/*
 * Connects the game to the publisher's Java classes through a single component. Initialize adds it
 * to a named node; OnCreate then records it as the instance, makes the handles and starts the Java
 * side in a fixed order. From there calls go out through the handles, mostly as plain forwards to
 * static methods, and messages from Java come back through OnMessage, which logs them and raises
 * signals for some. Pausing, resuming and quitting are passed on as events, and quitting also
 * closes the promotion SDK.
 */
#include "platform/native/tolmer_sdk_utils.h"

#include "engine/base/console.h"
#include "engine/base/describe.h"
#include "engine/base/format.h"
#include "engine/base/statics.h"
#include "engine/base/text.h"
#include "platform/native/named_node.h"
#include "platform/services/services.h"

using engine::Console;
using engine::Format;
using platform::CurrentActivity;
using platform::JavaHandle;

namespace {

// Pairs of a language name and the code that the cloud configuration is asked for. The names are
// compared exactly, including their capitals.
constexpr std::pair<std::string_view, std::string_view> kLanguageCodes[] = {
    {"English", "en"},
    {"French", "fr"},
    {"Spanish", "es"},
    {"Portuguese", "pt"},
    {"Italian", "it"},
    {"German", "de"},
    {"ChineseSimplified", "zh_cn"},
    {"ChineseTraditional", "zh_tw"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Russian", "ru"},
    {"Arabic", "ar"},
    {"Indonesian", "id"},
    {"Turkish", "tr"},
    {"Norwegian", "nb"},
    {"Finnish", "fi"},
    {"Swedish", "sv"},
    {"Vietnamese", "vi"},
    {"Dutch", "nl"},
    {"Malay", "ms"},
    {"Thai", "th"},
    {"Hindi", "hi"},
    {"Polish", "pl"},
    {"Czech", "cs"},
    {"Slovak", "sk"},
    {"Ukrainian", "uk"},
    {"Croatian", "hr"},
    {"Romanian", "ro"},
    {"Hebrew", "he"}};

/// The messages that are only written down.
constexpr std::string_view kNotices[] = {"onFamilyGamesPushUpdate",
                                         "onSettingsPushUpdate",
                                         "onLoadSuccess",
                                         "onLoadError",
                                         "onVideoShow",
                                         "onVideoShowFail",
                                         "refreshCloudConfig",
                                         "networkStatusChange"};

// Set by OnCreate and read by Initialize and Instance. It is empty until a component has been
// created.
auto& instance = engine::GameStatic<engine::Ref<TolmerSDKUtils>>();

}  // namespace

ENGINE_TYPE(TolmerSDKUtils, engine::Component);

// Calling it again does nothing once an instance exists.
void TolmerSDKUtils::Initialize() {
    if (instance) return;
    Console::Info("Initialize TolmerSDK");
    // The node's name is an address for messages as well as a label, so changing it would cut off
    // whoever sends to it. The new component is stored by its own OnCreate, not here.
    platform::FindOrCreateNode("Nativeutil").Add<TolmerSDKUtils>();
}

engine::Ref<TolmerSDKUtils> TolmerSDKUtils::Instance() { return instance; }

void TolmerSDKUtils::OnCreate() {
    // A second component stops here: it makes no handles and does not start the SDK again, so its
    // calls would go through empty handles.
    if (instance) return;
    // Stored before Init, so code that runs during the start already finds the instance.
    instance = this;
    Init();
    GetNode().KeepAcrossScenes();
}

void TolmerSDKUtils::Init() {
    Console::Info("TolmerSDKUtils.Init()");
    Console::Info("TolmerSDKUtils Init()");
    // These handles are made from a class name alone, without JavaHandle::New, since the calls
    // made through them are static.
    tlm_promotionUtils_vandor = JavaHandle("com.tolmer.internalpush.TLMPromotionUtils");
    dorvel_vandor = JavaHandle("com.tolmer.kdorvel.report.VandorDorvelUtil");
    cloud_hepler_vandor = JavaHandle(platform::JavaClasses::kCloud);
    reportUtils = JavaHandle(platform::JavaClasses::kReports);
    // The order matters to the Java side: the promotion SDK gets its activity first, then the
    // attribution id is passed on, and then the SDK is told that the start is complete. The
    // handles above must exist before any of it.
    InitTolmerSDK();
    DorvelEvent("setAppsflyerDeviceId", {platform::services.attribution->DeviceId()});
    SetVandorInit(true);
    // Reports the first resume from here; later ones come from OnPause.
    DorvelEvent("onResume");
}

void TolmerSDKUtils::OnPause(bool paused) {
    Console::Info(Format("dorvel______ OnPause{0}", paused));
    // One callback serves both directions: true is sent as onPause and false as onResume.
    DorvelEvent(paused ? "onPause" : "onResume");
}

void TolmerSDKUtils::OnQuit() {
    Console::Info("dorvel______ OnQuit");
    // The exit is reported before the promotion SDK is shut down.
    DorvelEvent("onGameExit");
    unInitPromotionSdk();
}

// Returns true for a message that it knows and false for any other. A known message is logged, and
// three of them are also passed to the listeners of a signal.
bool TolmerSDKUtils::OnMessage(std::string_view method, std::string_view argument) {
    // Returns true so that a branch can log and report the message as handled in one statement.
    const auto write = [method](const auto& text) {
        Console::Info(Format("TolmerSDKUtils {0}: {1}", method, text));
        return true;
    };
    if (std::ranges::count(kNotices, method) > 0) return write(argument);
    // The argument is logged as a bool, and text that cannot be parsed as one counts as false. No
    // signal is raised for it.
    if (method == "onVideoClosed") return write(engine::TryParseBool(argument).value_or(false));

    // The table holds pointers to this component's own signals, so it is built inside the method.
    // A new message with a signal needs one more row here.
    const std::pair<std::string_view, const engine::Signal<std::string_view>*> events[] = {
        {"userAgreeReceiveNotification", &onUserAgreeReceiveNotificationEvent},
        {"receiveLocalNotification", &onReceiveLocalNotificationEvent},
        {"receiveRemoteNotification", &onReceiveRemoteNotificationEvent}};
    for (const auto& [name, event] : events) {
        if (name != method) continue;
        // Logged before the signal is emitted, so the line comes ahead of anything that the
        // listeners write.
        write(argument);
        event->Emit(argument);
        return true;
    }
    return false;
}

void TolmerSDKUtils::DorvelEvent(std::string_view eventName,
                                 std::vector<platform::JavaValue> args) {
    Console::Info(Format("dorvel______ {0}", eventName));
    // The event's name is itself the name of the Java method that is called. The arguments come as
    // a list because their number differs: none for onResume, one for setAppsflyerDeviceId.
    dorvel_vandor.InvokeWith(JavaHandle::Access::StaticMethod, eventName, std::move(args));
}

void TolmerSDKUtils::InitTolmerSDK() {
    tlm_promotionUtils_vandor.CallStatic("initPromotionSdk", CurrentActivity());
}

void TolmerSDKUtils::unInitPromotionSdk() {
    tlm_promotionUtils_vandor.CallStatic("unInitPromotionSdk");
}

void TolmerSDKUtils::SetVandorInit(bool isInit) {
    tlm_promotionUtils_vandor.CallStatic("setVandorInit", isInit);
}

void TolmerSDKUtils::ReportData(const std::string& tableName, const std::string& data) {
    reportUtils.CallStatic("reportData", tableName, data);
}

void TolmerSDKUtils::ReportEvent(int action) { reportUtils.CallStatic("reportEvent", action); }

void TolmerSDKUtils::PullCloudConfigData(std::string_view language) {
    std::string code(language);
    // Each name is compared with the original argument, not with the code found so far.
    // "ChineseSimplified" becomes "zh_cn", while a name that is not in the table, or a text that
    // is already a code such as "en", is sent unchanged.
    for (const auto& [name, itsCode] : kLanguageCodes)
        if (name == language) code = itsCode;
    tlm_promotionUtils_vandor.CallStatic("pullCloudConfigData", code);
}

int TolmerSDKUtils::getNetworkStatus() {
    // Makes a new Java object on each call and replaces the handle kept from the last one, so this
    // needs nothing from Init.
    tlm_native_util = JavaHandle::New(platform::JavaClasses::kNativeUtil);
    return tlm_native_util.CallStatic<int>("getCurrentNetStatue");
}

// Scene and click state are passed on as they are; the decision is made in Java.
bool TolmerSDKUtils::CanShowSmallVideo(int scene, bool isClicked) {
    return tlm_promotionUtils_vandor.CallStatic<bool>("canShowSmallVideo", scene, isClicked);
}

void TolmerSDKUtils::ShowSmallVideo(int leftMargin, int bottomMargin, int width, int height,
                                    int scene) {
    tlm_promotionUtils_vandor.CallStatic("showSmallVideo", leftMargin, bottomMargin, width, height,
                                         scene);
}

void TolmerSDKUtils::HideSmallVideo() { tlm_promotionUtils_vandor.CallStatic("hideSmallVideo"); }

bool TolmerSDKUtils::CanShowRewardedVideo(int scene, bool isClicked) {
    return tlm_promotionUtils_vandor.CallStatic<bool>("canShowRewardedVideo", scene, isClicked);
}

// The result is Java's own answer to the request. It does not tell whether the video was watched.
bool TolmerSDKUtils::ShowRewardedVideo(int scene) {
    return tlm_promotionUtils_vandor.CallStatic<bool>("showRewardedVideo", scene);
}

bool TolmerSDKUtils::CanShowHitTopRewardedVideo(int scene, bool isClicked) {
    return tlm_promotionUtils_vandor.CallStatic<bool>("canShowHitTopRewardedVideo", scene,
                                                      isClicked);
}

bool TolmerSDKUtils::ShowHitTopRewardedVideo(int scene) {
    return tlm_promotionUtils_vandor.CallStatic<bool>("showHitTopRewardedVideo", scene);
}

bool TolmerSDKUtils::CanShowOpenScreen(int scenes, bool isNewPlayer) {
    return tlm_promotionUtils_vandor.CallStatic<bool>("canShowOpenScreen", scenes, isNewPlayer);
}

void TolmerSDKUtils::ShowOpenScreen() { tlm_promotionUtils_vandor.CallStatic("showOpenScreen"); }

bool TolmerSDKUtils::CanShowInsertScreen() {
    return tlm_promotionUtils_vandor.CallStatic<bool>("canShowInsertScreen");
}

void TolmerSDKUtils::ShowInsertScreen() {
    tlm_promotionUtils_vandor.CallStatic("showInsertScreen");
}

bool TolmerSDKUtils::CanShowResultCard() {
    return tlm_promotionUtils_vandor.CallStatic<bool>("canShowResultCard");
}

// The text is returned as Java gives it, without parsing.
std::string TolmerSDKUtils::GetResultCardData() {
    return tlm_promotionUtils_vandor.CallStatic<std::string>("getResultCardData");
}

// The JSON goes to Java unchecked, so malformed text is not caught here.
void TolmerSDKUtils::ClickResultCard(const std::string& jsonData) {
    tlm_promotionUtils_vandor.CallStatic("clickResultCard", jsonData);
}

bool TolmerSDKUtils::CanShowSettingCardRedDot() {
    return tlm_promotionUtils_vandor.CallStatic<bool>("canShowSettingCardRedDot");
}

bool TolmerSDKUtils::CanShowSettingCard() {
    return tlm_promotionUtils_vandor.CallStatic<bool>("canShowSettingCard");
}

std::string TolmerSDKUtils::GetSettingCardData() {
    return tlm_promotionUtils_vandor.CallStatic<std::string>("getSettingCardData");
}

void TolmerSDKUtils::ClickSettingCard(const std::string& jsonData) {
    tlm_promotionUtils_vandor.CallStatic("clickSettingCard", jsonData);
}

bool TolmerSDKUtils::CanShowFamilyGamesRedDot() {
    return tlm_promotionUtils_vandor.CallStatic<bool>("canShowFamilyGamesRedDot");
}

bool TolmerSDKUtils::CanShowFamilyGamesCard() {
    return tlm_promotionUtils_vandor.CallStatic<bool>("canShowFamilyGamesCard");
}

std::string TolmerSDKUtils::GetFamilyGamesData() {
    return tlm_promotionUtils_vandor.CallStatic<std::string>("getFamilyGamesData");
}

void TolmerSDKUtils::ClickFamilyGameCard(const std::string& jsonData) {
    tlm_promotionUtils_vandor.CallStatic("clickFamilyGameCard", jsonData);
}

bool TolmerSDKUtils::IsInnerPushAppInstalled(const std::string& jsonDataForShow) {
    return tlm_promotionUtils_vandor.CallStatic<bool>("isInnerPushAppInstalled", jsonDataForShow);
}

void TolmerSDKUtils::showGifIcon(int leftMargin, int bottomMargin, int width, int height,
                                 const std::string& iconUrl, const std::string& toUrl) {
    // The activity comes before the margins here, whereas showSmallVideo is called without one.
    tlm_promotionUtils_vandor.CallStatic("showGifIcon", CurrentActivity(), leftMargin, bottomMargin,
                                         width, height, iconUrl, toUrl);
}

void TolmerSDKUtils::hideGifIcon() {
    tlm_promotionUtils_vandor.CallStatic("hideGifIcon", CurrentActivity());
}

void TolmerSDKUtils::LoadFeedback(const std::string& url, const std::string& appID, bool isChina,
                                  const std::string& feedbackUrl) {
    // The Java method has another name than this one, so a search for "LoadFeedback" will not find
    // it there.
    tlm_promotionUtils_vandor.CallStatic("startWebView", url, appID, isChina, feedbackUrl);
}

int TolmerSDKUtils::getIntValue(int func_type, const std::string& section, const std::string& key,
                                int defaultValue) {
    return cloud_hepler_vandor.CallStatic<int>("getIntValue", func_type, section, key,
                                               defaultValue);
}

// Has its own Java method, so a 64-bit default is not narrowed to an int on the way.
int64_t TolmerSDKUtils::getLongValue(int func_type, const std::string& section,
                                     const std::string& key, int64_t defaultValue) {
    return cloud_hepler_vandor.CallStatic<int64_t>("getLongValue", func_type, section, key,
                                                   defaultValue);
}

bool TolmerSDKUtils::getBooleanValue(int func_type, const std::string& section,
                                     const std::string& key, bool defaultValue) {
    return cloud_hepler_vandor.CallStatic<bool>("getBooleanValue", func_type, section, key,
                                                defaultValue);
}

double TolmerSDKUtils::getDoubleValue(int func_type, const std::string& section,
                                      const std::string& key, double defaultValue) {
    return cloud_hepler_vandor.CallStatic<double>("getDoubleValue", func_type, section, key,
                                                  defaultValue);
}

std::string TolmerSDKUtils::getStringValue(int func_type, const std::string& section,
                                           const std::string& key,
                                           const std::string& defaultValue) {
    return cloud_hepler_vandor.CallStatic<std::string>("getStringValue", func_type, section, key,
                                                       defaultValue);
}

// Takes no default, so the caller has to be ready for a section that gives nothing.
std::string TolmerSDKUtils::getJsonData(int func_type, const std::string& section) {
    return cloud_hepler_vandor.CallStatic<std::string>("getData", func_type, section);
}

void TolmerSDKUtils::scheduleLocalNotification(int notificationId, const std::string& title,
                                               const std::string& content,
                                               const std::string& attachmentFilePath,
                                               int64_t showDate, int64_t intervalTime,
                                               const std::string& notifyInfo) {
    // Both times are handed over as plain 64-bit numbers, with no conversion. Java takes the
    // arguments by position, and several neighbours share a type, so a swapped pair would still
    // compile.
    tlm_promotionUtils_vandor.CallStatic("setNotify", CurrentActivity(), notificationId, title,
                                         content, attachmentFilePath, showDate, intervalTime,
                                         notifyInfo);
}

// The id has to be the one given to scheduleLocalNotification.
void TolmerSDKUtils::cancelledNotification(int notificationId) {
    tlm_promotionUtils_vandor.CallStatic("cancelNotify", CurrentActivity(), notificationId);
}

std::string TolmerSDKUtils::getDeviceId() {
    return tlm_promotionUtils_vandor.CallStatic<std::string>("getUniquePsuedoID",
                                                             CurrentActivity());
}
