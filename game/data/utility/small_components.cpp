/*
 * Acts on the scene in two places, a flag polled at every update and a wipe at start; the other
 * types are only registered.
 */
#include "game/data/utility/small_components.h"

#include "engine/base/describe.h"
#include "engine/host/host.h"
#include "engine/host/preferences.h"

ENGINE_TYPE(screenCut, engine::Component, cut, obj);
ENGINE_TYPE(test, engine::Component);
ENGINE_TYPE(Excel_Guide, engine::Component);
ENGINE_TYPE(Constant, engine::Component);
ENGINE_TYPE(GameInit, engine::Component);

void screenCut::OnUpdate() {
    // The flag is cleared before the picture is taken, so setting it once gives one picture.
    if (std::exchange(cut, false))
        engine::Host::Current().GetDevices().display->SaveScreenshot(obj->name + ".png");
}

void test::OnStart() { engine::Preferences::RemoveAll(); }
