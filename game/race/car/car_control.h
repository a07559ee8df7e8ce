#pragma once

#include "engine/animation/tween.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "game/data/text_tables/descs.h"
#include "game/race/car/car_dressing.h"

enum class CarState { Invalid = -1, Move, DriftLeft, DriftRight, Fly, Die, Finish };

/// A car in a race. The road runs along -Z and -X only: holding the screen drifts the car to -X
/// (DriftLeft), and letting go drifts it back to -Z (DriftRight). Its body turns faster than its
/// motion, and that is the slide. It moves itself over the ground; falling is left to physics.
class CarControl : public engine::Component, public engine::ContactListener {
public:
    void Init(const CarDesc& desc);

    /// As before a start: at rest, on the road, and deaf to input.
    void Reset();
    void StartPlay();

    void OnDown();
    void OnUp();

    /// Refused once the car has finished and, but for Invalid, while no race is playing.
    void SetState(CarState state);
    CarState GetState() const { return m_eState; }

    /// Ends a crashed race as a loss.
    void ContinueDie();

    float m_fCurMoveSpeed() const { return _m_fCurMoveSpeed; }
    void SetMaxMoveSpeed(float speed) { MoveSpeed = speed; }
    void EnableLight(bool enable) { m_Dressing.EnableLight(enable); }

    engine::Vec3 position() const { return GetTransform().Position(); }
    /// Along the road, from the world's origin.
    float curRunLength() const;

    virtual bool isAI() const { return false; }
    bool isFinish() const { return m_eState == CarState::Finish; }
    bool isDie() const { return m_eState == CarState::Die; }
    bool isFly() const { return m_eState == CarState::Fly; }
    bool isDrifting() const {
        return m_eState == CarState::DriftLeft || m_eState == CarState::DriftRight;
    }
    bool isCanMove() const { return !isDie() && m_eState != CarState::Invalid; }
    bool isCanCorrectRotation() const { return m_eState == CarState::Move || isFly(); }
    bool isCanCheckDie() const { return isFly(); }
    bool isCanTurnSteer() const { return isCanMove(); }
    /// It moves the way that holding the screen sends it.
    bool isDown() const;

    void OnCollisionBegin(const engine::Contact& contact) override;
    void OnCollisionEnd(const engine::Contact& contact) override;
    void OnTriggerEnd(engine::Collider& other) override;

    float MoveSpeed = 0;              ///< Top speed, in units a second.
    float SpeedAddTime = 0.6666667f;  ///< Seconds from rest to top speed.
    float FlySubSpeedTime = 1.5f;     ///< Seconds from top speed to rest, when dying.
    float FlySubSpeedScale = 1;  ///< The share of top speed left by a slow-down that names none.
    float DriftControl = 0;      ///< Seconds for the motion to turn one radian.
    float TurnFwdDuration = 0;   ///< Seconds for the body to turn.
    float TurnFwdAngleRate = 0;  ///< The overshoot of that turn, which is linear and has none.
    float TurnTiltAngle = 0;     ///< Degrees of roll added in each frame of it.
    float fMaxRotationX = 20;    ///< The most pitch that it may keep,
    float fMaxRotationZ = 10;    ///< and roll.

protected:
    virtual void Simulate(float dt);
    virtual void EnterMoveState();
    virtual void SimulateMoveState(float dt);
    virtual void EnterDriftLeftState();
    virtual void EnterDriftRightState();
    /// `sign` is -1 towards -X, and 1 towards -Z.
    virtual void SimulateDriftState(float sign, float dt);
    virtual void EnterFlyState();
    virtual void SimulateFlyState(float /*dt*/) {}
    virtual void EnterDieState();
    virtual void SimulateDieState(float dt) { SubMoveSpeed(dt, 0, -1); }
    virtual void EnterFinishState();
    virtual void SimulateFinishState(float dt) { SubMoveSpeed(dt, 0, 1); }
    virtual void EnterInvalidState();

    engine::Ref<engine::RigidBody> m_RigidBody;

private:
    void OnUpdate() override;

    void SetCurMoveSpeed(float speed);
    /// A negative `floorScale` or `time` stands for the car's own.
    void SubMoveSpeed(float dt, float floorScale, float time);
    void Steer(bool down);
    void StartDrift(engine::Vec3 target);
    /// True when next to nothing is left to turn. Straightens the car once nothing at all is.
    bool JudgeDriftEnd();
    void StartTurnFwd(engine::Vec3 target, bool inFlight);
    void CorrectRotation();
    bool JudgeDie(float dt);

    // In car_control_endings.cpp.
    bool CanOfferRevive() const;
    engine::Routine FinishSequence();
    void EndRace();

    CarDesc m_Desc;
    CarDressing m_Dressing{*this};
    CarState m_eState = CarState::Invalid;
    bool m_IsMouseDown = false;
    engine::Tween m_turnFwd;
    engine::Vec3 m_CurMoveDir{0, 0, 1};
    float _m_fCurMoveSpeed = 0;
    float m_fCheckDieDeltaTime = 1;  ///< Seconds of flight until it looks for ground again.
    int RoadCount = 1;               ///< The tiles that it touches.
    engine::Vec3 m_ContactPoint{};   ///< Where it met the finish.
    int m_DieGridIndex = 0;          ///< The tile that it left last.
};
