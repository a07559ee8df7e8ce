/*
 * Follows the target car by adding an offset to its position in each late update while the race is
 * playing. OnCreate works out that offset, ChangeRunState puts it in use, and the finish swing
 * animates it while the following goes on. RaceMgr::Inst and its camera node must exist before
 * OnCreate.
 */
#include "game/race/camera_mgr.h"

#include "engine/base/describe.h"
#include "game/data/game_define.h"
#include "game/race/car/car_control.h"
#include "game/race/race_mgr.h"
#include "game/race/weather_transition.h"

using namespace engine;

namespace {

constexpr float kSwingSeconds = GameDefine::Victory_Ani_Duration;
constexpr float kSwingHeight = 2.8f;
const Vec2 kSwingShift{-17, -0.3f};  ///< Along X and Z.

}  // namespace

ENGINE_TYPE(CameraMgr, Component);

void CameraMgr::OnCreate() {
    Inst = this;
    m_CameraObj = RaceMgr::Inst->cameraZelk;
    m_MainCamera = m_CameraObj->Require<Camera>();
    m_curSkyColor = m_MainCamera->backgroundColor;
    ChangeUIState();
    SetRunOffset();
}

void CameraMgr::OnLateUpdate() {
    if (!RaceMgr::Inst->IsPlaying) return;
    SetRunPos();
    if (m_TargetCar && m_TargetCar->isFinish()) PlayFinishTween();
}

void CameraMgr::ChangeUIState() {
    m_CameraObj->transform.SetLocalPosition(UI_Pos_Offset);
    m_CameraObj->transform.SetLocalEuler(UI_Rotation);
}

void CameraMgr::ChangeRunState() {
    isVictoryStart = false;
    m_runPos = Run_Pos_Offset;
    SetRunPos();
    SetRunRotate();
}

void CameraMgr::SetTarget(CarControl& target) { m_TargetCar = target; }

void CameraMgr::SetRunOffset() {
    const double height = Run_Pos_Offset.y;
    // A view pitched down 42 degrees from 20 up meets the car's level about 22.2 units ahead,
    // since 20 / tan 42 is 22.2. Standing that far back along the yaw centres the car, and
    // Race_Camera_Down_Offset shifts the camera along the yaw from there.
    const double ahead =
        GameDefine::Race_Camera_Down_Offset - height / std::tan(GetRadian<double>(Run_Rotation.x));
    const double yaw = GetRadian<double>(Run_Rotation.y);
    Run_Pos_Offset = Vec3(ahead * std::sin(yaw), height, ahead * std::cos(yaw));
}

void CameraMgr::SetRunPos() {
    if (m_TargetCar) m_CameraObj->transform.SetPosition(m_TargetCar->position() + m_runPos);
}

void CameraMgr::SetRunRotate() { m_CameraObj->transform.SetLocalEuler(Run_Rotation); }

void CameraMgr::PlayFinishTween() {
    // OnLateUpdate calls this in every frame after the finish, so the flag lets the tweens start
    // once; ChangeRunState clears it.
    if (std::exchange(isVictoryStart, true)) return;
    Tween::Between(*this, m_CameraObj->transform.Euler(), Finish_Rotation, kSwingSeconds,
                   [this](Vec3 angles) { m_CameraObj->transform.SetEuler(angles); });
    const Vec3 low{m_runPos.x + kSwingShift.x, kSwingHeight, m_runPos.z + kSwingShift.y};
    Tween::Between(*this, m_runPos, low, kSwingSeconds, [this](Vec3 offset) { m_runPos = offset; });
}

void CameraMgr::SetSkyColor(Color tarColor, bool isTween) {
    WeatherTransition(skyColorTween, *this, m_curSkyColor, tarColor, isTween,
                      [this](Color color) { DoSetSkyColor(color); });
}

void CameraMgr::DoSetSkyColor(Color color) {
    // Recorded at each step, so that a change begun midway starts from the colour now shown.
    m_curSkyColor = color;
    m_MainCamera->backgroundColor = color;
}
