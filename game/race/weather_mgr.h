#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/node.h"
#include "framework/core/singleton.h"
#include "game/data/text_tables/descs.h"

/// Applies a row of the "weather" table: what falls in front of the camera, which light shines and
/// how brightly, the sky and the fog.
class WeatherMgr final : public Singleton<WeatherMgr>, public engine::Object {
public:
    static constexpr int kDefaultWeather = -1;  ///< Daylight without fog.

    static WeatherMgr& GetInstance() { return Instance(); }
    WeatherMgr() { Init(); }

    void Init();

    /// `cl` is the map's sky, which a weather with a colour of its own overrides. An unknown id is
    /// an empty weather: no light, and nothing but fog.
    void ChangeWeather(int id, engine::Color cl, bool isTween);

    /// At once, and tells how cars handle in that weather.
    void ChangeWeather(int id, engine::Color cl, float& control, float& TurnFwdDuration);

    /// The default weather, under the sky as it is.
    void ResetWeather();

    bool IsDark() const { return Lightintensity <= 0.5f; }

    /// Takes the background of the camera in use, and nothing else, to that colour.
    void PlayBgColorChange(engine::Color targetColor);

    float Lightintensity = 1.4f;

private:
    WeatherDesc Find(int id) const;
    void ShowVariants();
    void PlayLightTween(float finalParam);
    void onLightChanged(float intensity);
    void onLightChangeFinish();
    void onBgColorChanged(engine::Color color);

    engine::Ref<engine::Node> m_CameraObj, m_LightObj;
    std::vector<engine::Ref<engine::Node>> m_CameraChildren;  ///< Direct children only.
    std::vector<engine::Ref<engine::Node>> m_LightChildren;   ///< At any depth.
    std::vector<WeatherDesc> m_WeatherList;
    WeatherDesc m_CurWeatherDesc;
    engine::Ref<engine::Camera> m_CurCamera;
    engine::Ref<engine::Light> m_CurLight;
    engine::Tween lightTween, bgColorTween;
};
