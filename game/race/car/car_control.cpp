/*
 * Drives a car as a state machine. Steering and the collision callbacks ask SetState for a new
 * state, which runs its entry method once; then Simulate, called from OnUpdate, runs the state's
 * step, moves the car, corrects its tilt and tests for death. The direction of travel,
 * m_CurMoveDir, is kept apart from the body's rotation, so in a drift the two turn at their own
 * rates. RoadCount, a count of contacts, decides between driving and flight.
 */
#include "game/race/car/car_control.h"

#include "engine/base/describe.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "game/data/game_define.h"
#include "game/data/utility/extend_tool.h"
#include "game/race/car/car_mgr.h"
#include "game/race/race_mgr.h"
#include "game/race/sound_mgr.h"
#include "game/race/weather_mgr.h"

using namespace engine;

namespace {

const Vec3 kHeldWay{-1, 0, 0};
const Vec3 kReleasedWay{0, 0, -1};

// The dot product of unit vectors is the cosine of their angle, so 0.9 accepts headings within
// about 26 degrees of kHeldWay.
constexpr float kHeldWayFrom = 0.9f;

constexpr float kLowestHeight = -10;
constexpr float kSecondsBetweenFallTests = 1;
constexpr float kFallTestLift = 0.1f;
constexpr float kFallTestReach = 6;

float YawOf(Vec3 direction) { return ExtendTool::ForwardToAngle(direction).y; }

}  // namespace

ENGINE_TYPE(CarControl, Component);

void CarControl::Init(const CarDesc& desc) {
    m_Desc = desc;
    FlySubSpeedTime = desc.flyTime;
    FlySubSpeedScale = desc.flyScale;
    DriftControl = desc.control;
    TurnFwdDuration = desc.turnFwdDuration;
    TurnFwdAngleRate = desc.turnFwdAngleRate;
    TurnTiltAngle = desc.turnTiltAngle;

    m_RigidBody = ExtendTool::AddMissingComponent<RigidBody>(GetNode());
    m_RigidBody->drag = m_RigidBody->angularDrag = 0;
    m_RigidBody->lockYaw = true;
    m_RigidBody->mass = desc.mass;

    m_Dressing.Init(_m_fCurMoveSpeed);
    EnableLight(WeatherMgr::GetInstance().IsDark());
}

void CarControl::Reset() {
    SetCurMoveSpeed(0);
    m_fCheckDieDeltaTime = kSecondsBetweenFallTests;
    RoadCount = 1;
    // Set directly, because SetState would run EnterInvalidState and deactivate the node. Starting
    // from Invalid also makes StartPlay's change to Move count as a new state.
    m_eState = CarState::Invalid;
    m_DieGridIndex = 0;
    m_IsMouseDown = false;
}

void CarControl::StartPlay() {
    Reset();
    m_Dressing.EnableDriftEffects(false);
    SoundMgr::GetInstance().Play2DSound(AudioType::Car01, /*loop=*/true);
    m_CurMoveDir = GetTransform().Forward();
    SetState(CarState::Move);
    m_Dressing.SpinWheels(true);
    m_RigidBody->Wake();
    CarMgr::GetInstance().setFinishState(false);
}

float CarControl::curRunLength() const {
    return MapCreatorBase::GetAbsLength(position().x, position().z);
}

bool CarControl::isDown() const { return glm::dot(m_CurMoveDir, kHeldWay) >= kHeldWayFrom; }

void CarControl::OnDown() { Steer(true); }
void CarControl::OnUp() { Steer(false); }

void CarControl::Steer(bool down) {
    if (!isCanTurnSteer() || isFinish()) return;
    if (isFly())
        StartTurnFwd(down ? kHeldWay : kReleasedWay, /*inFlight=*/true);
    else
        SetState(down ? CarState::DriftLeft : CarState::DriftRight);
    // Kept for landing, when OnCollisionBegin picks the drift from it.
    m_IsMouseDown = down;
}

void CarControl::SetState(CarState state) {
    if (state != CarState::Invalid && !RaceMgr::Inst->IsPlaying) return;
    if (state == m_eState || isFinish()) return;
    // Must come before m_eState changes, while isDrifting still speaks of the old state. A tween
    // left running would overwrite the yaw that EnterMoveState sets.
    if (isDrifting()) m_turnFwd.Kill();
    m_eState = state;
    switch (state) {
        case CarState::Invalid: return EnterInvalidState();
        case CarState::Move: return EnterMoveState();
        case CarState::DriftLeft: return EnterDriftLeftState();
        case CarState::DriftRight: return EnterDriftRightState();
        case CarState::Fly: return EnterFlyState();
        case CarState::Die: return EnterDieState();
        case CarState::Finish: return EnterFinishState();
    }
}

void CarControl::OnUpdate() {
    Simulate(Time::Delta());
    m_Dressing.Update(Time::Delta());
}

void CarControl::Simulate(float dt) {
    switch (m_eState) {
        case CarState::Invalid: break;
        case CarState::Move: SimulateMoveState(dt); break;
        case CarState::DriftLeft: SimulateDriftState(-1, dt); break;
        case CarState::DriftRight: SimulateDriftState(1, dt); break;
        case CarState::Fly: SimulateFlyState(dt); break;
        case CarState::Die: SimulateDieState(dt); break;
        case CarState::Finish: SimulateFinishState(dt); break;
    }
    if (isCanMove()) GetTransform().Move(m_CurMoveDir * (_m_fCurMoveSpeed * dt));
    if (isCanCorrectRotation()) CorrectRotation();
    if (JudgeDie(dt)) SetState(CarState::Die);
}

void CarControl::EnterMoveState() {
    m_Dressing.EnableDriftEffects(false);
    const Vec3 forward = GetTransform().Forward();
    const bool nearerHeld = glm::dot(forward, kHeldWay) > glm::dot(forward, kReleasedWay);
    Vec3 angles = GetTransform().Euler();
    // Snaps to the nearer road direction, so errors left by a turn do not add up; a tie goes to
    // kReleasedWay.
    angles.y = YawOf(nearerHeld ? kHeldWay : kReleasedWay);
    GetTransform().SetEuler(angles);
}

void CarControl::SimulateMoveState(float dt) {
    m_Dressing.EnableDriftEffects(false);
    SetCurMoveSpeed(std::min(_m_fCurMoveSpeed + MoveSpeed / SpeedAddTime * dt, MoveSpeed));
    m_CurMoveDir = GetTransform().Forward();
}

void CarControl::EnterDriftLeftState() { StartDrift(kHeldWay); }
void CarControl::EnterDriftRightState() { StartDrift(kReleasedWay); }

void CarControl::StartDrift(Vec3 target) {
    if (!JudgeDriftEnd()) {
        m_Dressing.EnableDriftEffects(true);
        SoundMgr::GetInstance().Play2DSound(AudioType::Drift01);
    }
    StartTurnFwd(target, /*inFlight=*/false);
}

void CarControl::SimulateDriftState(float sign, float dt) {
    // The drift step leaves the speed as it is, so a car stopped in a drift has to go back to Move
    // to pick up again.
    if (_m_fCurMoveSpeed == 0) return SetState(CarState::Move);
    // DriftControl is the seconds per radian: at 0.5 a quarter turn takes about 0.79 seconds.
    const float angle = sign * dt / DriftControl;
    const float cos = std::cos(angle), sin = std::sin(angle);
    const Vec3 before = m_CurMoveDir;
    m_CurMoveDir = {before.x * cos - before.z * sin, before.y, before.z * cos + before.x * sin};
    JudgeDriftEnd();
}

bool CarControl::JudgeDriftEnd() {
    if (!isDrifting()) return true;
    // Drifting left has to use up the motion along -Z, drifting right that along -X. Once that
    // part reaches or passes 0, the overshoot is cut and the car returns to Move. Before that, a
    // true result only means that the rest is too small for effects; the state stays a drift.
    float& oldWay = m_eState == CarState::DriftLeft ? m_CurMoveDir.z : m_CurMoveDir.x;
    if (oldWay < 0) return -oldWay < GameDefine::Drift_Effect_Enable_Sin;
    oldWay = 0;
    SetState(CarState::Move);
    return true;
}

void CarControl::StartTurnFwd(Vec3 target, bool inFlight) {
    m_turnFwd.Kill();
    const auto turn = [this](float yaw) {
        const Vec3 angles = GetTransform().Euler();
        const float tilt = isDrifting() ? std::max(TurnTiltAngle, 0.0f) : 0;
        // The tilt adds to the current roll at every step; CorrectRotation, when it runs, holds
        // the sum within fMaxRotationZ.
        GetTransform().SetEuler({angles.x, yaw, angles.z + tilt});
    };
    m_turnFwd =
        Tween::Between(*this, GetTransform().Euler().y, YawOf(target), TurnFwdDuration, turn)
            .WithEase(Ease::Linear);
    // Wheels are turned only on the road. On landing the count has not gone up yet, so that drift
    // leaves them alone.
    if (inFlight || RoadCount <= 0) return;
    m_Dressing.TurnWheel(target == kHeldWay ? "right" : "left");
    m_turnFwd.OnComplete([this] { m_Dressing.StraightenWheelsSoon(); });
}

void CarControl::EnterFlyState() {
    m_CurMoveDir.y = 0;
    m_Dressing.EnableDriftEffects(false);
}

void CarControl::EnterInvalidState() {
    GetNode().SetActive(false);
    SetCurMoveSpeed(0);
    m_RigidBody->Sleep();
}

void CarControl::SetCurMoveSpeed(float speed) {
    _m_fCurMoveSpeed = speed;
    m_Dressing.SetWheelSpeed(speed);
}

void CarControl::SubMoveSpeed(float dt, float floorScale, float time) {
    // Negative arguments select the car's own flight values. With MoveSpeed 20, scale 0.5 and time
    // 2, it loses 5 a second and never falls below 10.
    const float floor = MoveSpeed * (floorScale < 0 ? FlySubSpeedScale : floorScale);
    const float loss = (MoveSpeed - floor) / (time < 0 ? FlySubSpeedTime : time) * dt;
    SetCurMoveSpeed(std::max(_m_fCurMoveSpeed - loss, floor));
}

void CarControl::CorrectRotation() {
    // Angles must be signed before clamping: 350 becomes -10, a slight tilt, instead of exceeding
    // the limit.
    const Vec3 angles = ExtendTool::AngleBetween180(GetTransform().Euler());
    const Vec3 correction{std::clamp(angles.x, -fMaxRotationX, fMaxRotationX) - angles.x, 0,
                          std::clamp(angles.z, -fMaxRotationZ, fMaxRotationZ) - angles.z};
    if (correction != Vec3(0)) GetTransform().Rotate(correction);
}

// Below kLowestHeight the answer is immediate; otherwise road is looked for only when the timer
// has run out, from 0.1 above the position to 5.9 below it. While checking is not allowed the
// timer is kept full, so the first test comes about a second after it is allowed again.
bool CarControl::JudgeDie(float dt) {
    if (position().y < kLowestHeight) return true;
    if (isCanCheckDie() && m_fCheckDieDeltaTime > 0) {
        m_fCheckDieDeltaTime -= dt;
        return false;
    }
    m_fCheckDieDeltaTime = kSecondsBetweenFallTests;
    return isCanCheckDie() && !Physics::Raycast({position() + kUp * kFallTestLift, -kUp},
                                                kFallTestReach, LayerMask::Named(kRoadLayer));
}

void CarControl::OnCollisionBegin(const Contact& contact) {
    if (!RaceMgr::Inst->IsPlaying) return;
    const std::string& name = contact.other.GetNode().name;
    // Read before the count goes up: 0 means that this contact ends a flight, and the car drifts
    // the way last steered.
    if (RoadCount <= 0) {
        SetState(m_IsMouseDown ? CarState::DriftLeft : CarState::DriftRight);
    } else if (Contains(name, kFinishKind)) {
        m_ContactPoint = contact.other.ClosestPoint(position());
        SetState(CarState::Finish);
    }
    if (Contains(name, "Stop")) SetCurMoveSpeed(0);
    ++RoadCount;
    if (m_Dressing.MayShowTrails()) m_Dressing.EnableTrailRenderer(RoadCount > 0);
}

void CarControl::OnCollisionEnd(const Contact& contact) {
    if (!RaceMgr::Inst->IsPlaying) return;
    // Touching the next piece before leaving the last one counts 1, 2, 1, so flight starts only
    // when the last contact ends.
    if (--RoadCount <= 0) SetState(CarState::Fly);
    m_Dressing.EnableTrailRenderer(RoadCount > 0);
    // A name that is not a number leaves the last grid index in place.
    m_DieGridIndex = TryParseInt(contact.other.GetNode().name).value_or(m_DieGridIndex);
}

void CarControl::OnTriggerEnd(Collider& other) {
    if (RaceMgr::Inst->IsPlaying && Contains(other.GetNode().name, "scheduleMesh"))
        other.GetNode().Destroy();
}
