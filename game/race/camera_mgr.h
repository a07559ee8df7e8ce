#pragma once

#include "engine/animation/tween.h"
#include "engine/base/color.h"
#include "engine/base/statics.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

class CarControl;

/// Places the race's camera: at a fixed offset above and behind the car, without lag, and with a
/// swing down around it at the finish.
class CameraMgr final : public engine::Component {
public:
    static inline auto& Inst = engine::GameStatic<engine::Ref<CameraMgr>>();

    /// The pose outside races.
    void ChangeUIState();
    /// The pose of a race that is about to start.
    void ChangeRunState();
    void SetTarget(CarControl& target);

    void SetSkyColor(engine::Color tarColor, bool isTween);
    engine::Color CurSkyColor() const { return m_curSkyColor; }

    /// Draws to the screen again.
    void ClearCameraTexture() { m_MainCamera->targetTexture = nullptr; }

    template <std::floating_point T>
    static T GetRadian(T angle) {
        return angle / T(PIAngle) * std::numbers::pi_v<T>;
    }

private:
    static constexpr double PIAngle = 180;

    void OnCreate() override;
    void OnLateUpdate() override;

    void SetRunOffset();
    void SetRunPos();
    void SetRunRotate();
    void PlayFinishTween();
    void DoSetSkyColor(engine::Color color);

    engine::Vec3 Run_Pos_Offset{6.4f, 20, -3.24f};  ///< All but the height follows from the angles.
    engine::Vec3 Run_Rotation{42, -135, 0};
    engine::Vec3 Finish_Rotation{8, 162, 0};
    engine::Vec3 m_runPos{5, 20, -3.24f};  ///< The offset from the car now.
    engine::Vec3 UI_Pos_Offset{-3.77f, 2.3f, 4.7f};
    engine::Vec3 UI_Rotation{40, 48, 0};

    engine::Ref<CarControl> m_TargetCar;
    engine::Ref<engine::Node> m_CameraObj;
    engine::Ref<engine::Camera> m_MainCamera;
    bool isVictoryStart = false;
    engine::Color m_curSkyColor;
    engine::Tween skyColorTween;
};
