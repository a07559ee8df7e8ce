#pragma once

#include "engine/scene/component.h"
#include "platform/services/java.h"

/// A second analytics channel. It sends nothing before both Init and InitAndroid.
class AppLog final : public engine::Component {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view cfg_Name = "zelk3d";
    static constexpr std::string_view cfg_ChannelID = "Main";
    static constexpr std::string_view cfg_ClassName = "com.quelbra.ads.vandorsdk.Vandor2Android";
    /// From the launch scene's accounts.
    static int cfg_AID();

    static engine::Ref<AppLog>& g_Instance;

    static void Init();
    void InitAndroid(int Aid, std::string appName, std::string channel);

    /// The parameters go as one text, a "key=value" line for each.
    static void OnEvent(std::string EventName, const Parameters& paramDict = {});
    void OnEventAndroid(std::string EventName, std::string parameters);

    /// The service takes the same call for both.
    static void OnPause();
    static void OnResume() { OnPause(); }

    void setRegisterAndroid(std::string method, bool is_success);
    void setPurchaseAndroid(std::string content_type, std::string content_name,
                            std::string content_id, int content_num, std::string payment_channel,
                            std::string currency, bool is_success, int currency_amount);
    void setUpdateLevelAndroid(int level);
    void setUserUniqueIDAndroid(std::string id);

    /// A message from Java.
    void FromAndroid(std::string_view log);
    bool OnMessage(std::string_view method, std::string_view argument) override;

private:
    using Component::OnPause;

    platform::JavaHandle m_JClass;
};
