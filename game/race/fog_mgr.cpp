/*
 * Sets the global fog state: OpenFog switches the fog on at once and passes colour, start and end
 * to WeatherTransition, each with its own tween and a setter that writes the matching Fog field.
 * The constructor sets only the distances.
 */
#include "game/race/fog_mgr.h"

#include "engine/render/fog.h"
#include "game/race/weather_transition.h"

using namespace engine;

namespace {

void DoSetSkyColor(Color color) { Fog::color = color; }
void DoSetStartParam(float distance) { Fog::start = distance; }
void DoSetEndParam(float distance) { Fog::end = distance; }

}  // namespace

FogMgr::FogMgr() {
    Fog::start = kDefaultStart;
    Fog::end = kDefaultEnd;
}

void FogMgr::OpenFog(Color tarColor, float fStartParam, float fEndParam, bool isTween) {
    Fog::enabled = true;
    WeatherTransition(fogColorTween, *this, Fog::color, tarColor, isTween, DoSetSkyColor);
    WeatherTransition(fogStartTween, *this, Fog::start, fStartParam, isTween, DoSetStartParam);
    WeatherTransition(fogEndTween, *this, Fog::end, fEndParam, isTween, DoSetEndParam);
}

void FogMgr::CloseFog() { Fog::enabled = false; }
