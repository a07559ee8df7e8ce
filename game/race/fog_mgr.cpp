#include "game/race/fog_mgr.h"

#include "engine/render/fog.h"
#include "game/race/weather_transition.h"

using namespace engine;

FogMgr::FogMgr() {
    Fog::start = kDefaultStart;
    Fog::end = kDefaultEnd;
}

void FogMgr::OpenFog(Color tarColor, float fStartParam, float fEndParam, bool isTween) {
    Fog::enabled = true;
    const auto change = [&]<class T>(Tween& tween, T& value, T target) {
        WeatherTransition(tween, *this, value, target, isTween, [&value](T now) { value = now; });
    };
    change(fogColorTween, Fog::color, tarColor);
    change(fogStartTween, Fog::start, fStartParam);
    change(fogEndTween, Fog::end, fEndParam);
}

void FogMgr::CloseFog() { Fog::enabled = false; }
