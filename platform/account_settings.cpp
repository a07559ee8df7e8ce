/*
 * Registers the account types with the engine and finds the accounts in the loaded scenes. Callers
 * get a copy, so later edits to the component do not reach them.
 */
#include "platform/account_settings.h"

#include "engine/base/describe.h"
#include "engine/scene/scene.h"

namespace platform {

ENGINE_TYPE(Accounts, void, AdmobID, RewardeVideoUnitID, InterstitialUnitID, DeveloperKey, cfg_AID);
ENGINE_TYPE(AccountSettings, engine::Component, accounts);

Accounts AccountSettings::Current() {
    const auto* settings = engine::Scene::FindFirst<AccountSettings>();
    return settings ? settings->accounts : Accounts();
}

}  // namespace platform
