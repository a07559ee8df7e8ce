/*
 * Passes analytics events from the game to a Java object and writes that object's messages to the
 * log. Init creates the one component, and InitAndroid then creates the Java object behind
 * m_JClass, through which each later call goes. The static calls do nothing without an instance,
 * while the others need one to be called on.
 */
#include "platform/analytics/app_log.h"

#include "engine/base/console.h"
#include "engine/base/describe.h"
#include "engine/base/format.h"
#include "engine/base/statics.h"
#include "engine/scene/node.h"
#include "platform/account_settings.h"

ENGINE_TYPE(AppLog, engine::Component);

engine::Ref<AppLog>& AppLog::g_Instance = engine::GameStatic<engine::Ref<AppLog>>();

int AppLog::cfg_AID() { return platform::AccountSettings::Current().cfg_AID; }

// A second call changes nothing. The node is kept across scenes, so the instance and its Java
// object outlast the scene that called Init.
void AppLog::Init() {
    if (g_Instance) return;
    g_Instance = engine::Node::Create("AppLog").Add<AppLog>();
    g_Instance->GetNode().KeepAcrossScenes();
}

void AppLog::InitAndroid(int Aid, std::string appName, std::string channel) {
    m_JClass = platform::JavaHandle::New(cfg_ClassName);
    m_JClass.Call("AppLogInit", Aid, appName, channel);
}

void AppLog::OnEvent(std::string EventName, const Parameters& paramDict) {
    if (!g_Instance) return;
    std::string lines;
    // The pairs {a, 1} and {b, 2} become "a=1\nb=2\n". Without parameters the text is empty and
    // the event is still sent.
    for (const auto& [key, value] : paramDict) lines += engine::Format("{0}={1}\n", key, value);
    g_Instance->OnEventAndroid(std::move(EventName), std::move(lines));
}

void AppLog::OnEventAndroid(std::string EventName, std::string parameters) {
    m_JClass.Call("OnAppLogEvent", EventName, parameters);
}

void AppLog::OnPause() {
    if (g_Instance) g_Instance->m_JClass.Call("OnAppLogPause");
}

void AppLog::setRegisterAndroid(std::string method, bool is_success) {
    m_JClass.Call("setAppLogRegister", method, is_success);
}

void AppLog::setPurchaseAndroid(std::string content_type, std::string content_name,
                                std::string content_id, int content_num,
                                std::string payment_channel, std::string currency, bool is_success,
                                int currency_amount) {
    m_JClass.Call("setAppLogPurchase", content_type, content_name, content_id, content_num,
                  payment_channel, currency, is_success, currency_amount);
}

void AppLog::setUpdateLevelAndroid(int level) { m_JClass.Call("setAppLogUpdateLevel", level); }

void AppLog::setUserUniqueIDAndroid(std::string id) { m_JClass.Call("setAppLogUserUniqueID", id); }

void AppLog::FromAndroid(std::string_view log) {
    engine::Console::Info(engine::Format("AppLog:{0}", log));
}

// The name is matched exactly. False tells the sender that this component did not take the
// message.
bool AppLog::OnMessage(std::string_view method, std::string_view argument) {
    if (method != "FromAndroid") return false;
    FromAndroid(argument);
    return true;
}
