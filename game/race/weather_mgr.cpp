/*
 * Turns one weather row into the look of the race: camera and light variants are switched by name,
 * then brightness, sky and fog follow. ChangeWeather first copies the row into m_CurWeatherDesc,
 * which the later steps read. Brightness passes through onLightChanged whether it is set at once
 * or by a tween, and onLightChangeFinish then settles the car's lights from the stored value. Init
 * has to collect the nodes and rows before any change.
 */
#include "game/race/weather_mgr.h"

#include "game/data/text_tables/table_mgr.h"
#include "game/race/camera_mgr.h"
#include "game/race/car/car_mgr.h"
#include "game/race/fog_mgr.h"
#include "game/race/race_mgr.h"
#include "game/race/weather_transition.h"

using namespace engine;

namespace {

constexpr float kUnnoticedLightChange = 0.05f;

enum FogType { kNoFog = -1, kFogOfSkyColor, kFogOfOwnColor };

WeatherDesc DefaultWeather() {
    WeatherDesc weather;
    weather.ID = WeatherMgr::kDefaultWeather;
    weather.desc = "初始";
    weather.LightPrefab = "defaultLight";
    weather.intensity = Light::kDaylight;
    weather.color = "-1";
    weather.FogType = kNoFog;
    weather.FogStart = FogMgr::kDefaultStart;
    weather.FogEnd = FogMgr::kDefaultEnd;
    return weather;
}

}  // namespace

void WeatherMgr::Init() {
    m_CameraObj = RaceMgr::Inst->cameraZelk;
    m_LightObj = RaceMgr::Inst->Light;
    m_CameraChildren.clear();
    // The variants are collected once, so nodes added beneath the camera or light object later are
    // not switched until Init runs again.
    for (const auto& child : m_CameraObj->Children()) m_CameraChildren.emplace_back(*child);
    m_LightChildren.clear();
    m_LightObj->Walk([this](Node& node) {
        // The root is left out because ShowVariants deactivates every collected node whose name
        // does not match, and that would put out all the lights below it.
        if (&node != m_LightObj) m_LightChildren.emplace_back(node);
    });
    m_WeatherList = Game::TableMgr::GetInstance().GetWeatherDescList();
}

void WeatherMgr::ChangeWeather(int id, Color cl, bool isTween) {
    const WeatherDesc& weather = m_CurWeatherDesc = Find(id);
    m_CurCamera = m_CameraObj->GetInChildren<Camera>();
    // A row whose colour text does not parse takes the caller's sky. The result also serves as the
    // fog colour further down, unless the fog has its own.
    const Color sky = Color::Parse(weather.color).value_or(cl);
    ShowVariants();

    if (m_CurLight && isTween) {
        PlayLightTween(weather.intensity);
    } else if (m_CurLight) {
        // A tween still running from an earlier change would overwrite the new brightness in the
        // next frames, so it has to end first.
        lightTween.Kill();
        onLightChanged(weather.intensity);
        onLightChangeFinish();
    }
    if (m_CurCamera) CameraMgr::Inst->SetSkyColor(sky, isTween);

    FogMgr& fog = FogMgr::GetInstance();
    if (weather.FogType == kNoFog) return fog.CloseFog();
    // Only kFogOfOwnColor takes the row's fog colour; every other type that gets here, such as
    // kFogOfSkyColor, blends the fog into the sky chosen above.
    fog.OpenFog(weather.FogType == kFogOfOwnColor ? weather.FogColor : sky, weather.FogStart,
                weather.FogEnd, isTween);
}

void WeatherMgr::ChangeWeather(int id, Color cl, float& control, float& TurnFwdDuration) {
    ChangeWeather(id, cl, false);
    // Both values come from the row that the call above has just stored, so they must be read
    // after it.
    control = m_CurWeatherDesc.CarControlParam;
    TurnFwdDuration = m_CurWeatherDesc.CarTurnFwdDuration;
}

void WeatherMgr::ResetWeather() {
    ChangeWeather(kDefaultWeather, CameraMgr::Inst->CurSkyColor(), false);
}

WeatherDesc WeatherMgr::Find(int id) const {
    // The default weather is built in code, so a table row with the same id would never be used.
    // Among rows that share an id, the first one wins.
    if (id == kDefaultWeather) return DefaultWeather();
    const auto found = std::ranges::find(m_WeatherList, id, &WeatherDesc::ID);
    return found == m_WeatherList.end() ? WeatherDesc{} : *found;
}

void WeatherMgr::ShowVariants() {
    for (Node* variant : m_CameraChildren)
        variant->SetActive(variant->name == m_CurWeatherDesc.CameraPrefab);

    // A new light starts as bright as the last one was, so that a transition has no jump.
    const float intensity = m_CurLight ? m_CurLight->intensity : Light::kDaylight;
    for (Node* variant : m_LightChildren) {
        const bool chosen = variant->name == m_CurWeatherDesc.LightPrefab;
        variant->SetActive(chosen);
        // Without a matching light, m_CurLight keeps pointing to the last one, and brightness is
        // still tracked through it.
        if (chosen) m_CurLight = variant->GetInChildren<Light>();
    }
    if (m_CurLight) m_CurLight->intensity = intensity;
}

void WeatherMgr::PlayLightTween(float finalParam) {
    Lightintensity = m_CurLight->intensity;
    // With a brightness of 1.4, a target of 1.38 differs by 0.02 and is left alone, while a target
    // of 0.4 starts a tween.
    if (std::abs(Lightintensity - finalParam) <= kUnnoticedLightChange) return;
    WeatherTransition(lightTween, *this, Lightintensity, finalParam, true,
                      [this](float intensity) { onLightChanged(intensity); });
    // WeatherTransition puts a new tween into lightTween, so the completion handler can only be
    // attached afterwards; set earlier, it would belong to the tween that was killed.
    lightTween.OnComplete([this] { onLightChangeFinish(); });
}

void WeatherMgr::onLightChanged(float intensity) {
    Lightintensity = intensity;
    m_CurLight->intensity = intensity;
}

void WeatherMgr::onLightChangeFinish() {
    // IsDark reads Lightintensity, so onLightChanged must have stored the final value by now: 0.4
    // turns the car's lights on, 0.6 turns them off.
    if (CarControl* car = CarMgr::GetInstance().PlayerCar()) car->EnableLight(IsDark());
}

// Needs an earlier ChangeWeather that found a camera, since nothing else sets m_CurCamera. The sky
// has its own tween, so it and a light transition do not end each other.
void WeatherMgr::PlayBgColorChange(Color targetColor) {
    WeatherTransition(bgColorTween, *this, m_CurCamera->backgroundColor, targetColor, true,
                      [this](Color color) { onBgColorChanged(color); });
}

void WeatherMgr::onBgColorChanged(Color color) { m_CurCamera->backgroundColor = color; }
