#pragma once

#include "engine/scene/component.h"

namespace platform {

/// The ids and keys of the publisher's accounts. The defaults belong to no account. None of them
/// may be logged.
struct Accounts {
    static void Describe(engine::TypeBuilder<Accounts>& type);

    std::string AdmobID = "stand-in-application";
    std::string RewardeVideoUnitID = "stand-in-video";
    std::string InterstitialUnitID = "stand-in-interstitial";
    std::string DeveloperKey = "0000000000000000000000";  ///< Of the attribution SDK.
    int cfg_AID = 0;                                      ///< Of AppLog's service.
};

/// Holds the accounts in the launch scene.
class AccountSettings final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AccountSettings>& type);

    /// Those of the loaded scenes, or else the defaults.
    static Accounts Current();

    Accounts accounts;
};

}  // namespace platform
