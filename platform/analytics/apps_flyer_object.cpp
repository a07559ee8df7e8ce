/*
 * Keeps the application running in the background and in portrait, then sets up and starts the
 * attribution service and asks for its conversion data.
 */
#include "platform/analytics/apps_flyer_object.h"

#include "engine/base/describe.h"
#include "engine/base/screen.h"
#include "engine/host/application.h"
#include "platform/account_settings.h"
#include "platform/services/services.h"

ENGINE_TYPE(AppsFlyerObject, engine::Component);

void AppsFlyerObject::OnStart() {
    engine::Application::runInBackground = true;
    engine::Screen::orientation = engine::ScreenOrientation::Portrait;

    platform::Attribution& attribution = *platform::services.attribution;
    // Both switches are set before Start, so collection never begins with them on.
    attribution.SetCollectAndroidId(false);
    attribution.SetCollectImei(false);
    attribution.Start(platform::AccountSettings::Current().DeveloperKey);
    attribution.SetAppId(engine::Application::Identifier());
    attribution.LoadConversionData("StartUp");
}
