#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "game/legacy/car/base_car.h"
#include "game/legacy/car/drift_trail.h"
#include "game/legacy/race_events.h"

namespace GameElement {

/// Drives straight on, and orbits a turn's centre for as long as the screen is held. It knows what
/// it runs into by the tag, and physics keeps it on the road or lets it fall.
class NormalCar final : public BaseCar, public engine::ContactListener {
public:
    static constexpr std::string_view TagRoad = "Road", TagWall = "Wall", TagCar = "Car",
                                      TagPath = "Path", TagAward = "Award", TagWin = "Win",
                                      TagDie = "DieTrigger";

    static void Describe(engine::TypeBuilder<NormalCar>& type);

    engine::Vec3 MoveDirection() const override { return moveDir; }
    engine::Vec3 PredictNextPos() const override;
    float CurrentSpeed() const { return currentSpeed; }

    void InitCar() override;
    void StartCar() override;
    void UpdateCar() override;
    void ResetCar() override;
    void SetShowLine(bool ifShowLine) override { LinePart->GetNode().SetActive(ifShowLine); }

    /// Shoots the line to the turn's pivot, and takes it back.
    void AttachToTrack(BaseTrack& track);
    void DetachFromTrack();
    /// Begins and ends an orbit of the current turn.
    void ChangeMoveToRound();
    void ChangeRoundToMove();
    /// Both do nothing unless it is still driving.
    void CrashCar();
    void DropCar();

private:
    using Effects = std::vector<engine::Ref<engine::ParticleSystem>>;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnCollisionBegin(const engine::Contact& contact) override;
    void OnShowTutorial(const ShowHandTutorialEventArgs& e);

    void UpdateMoveForward(float seconds);
    void UpdateMoveRound(float seconds);
    void UpdateFinish(float seconds);
    void UpdateWheels(float seconds);
    void SteerToExit(float seconds);
    void TurnBody(float share);

    bool IsDriving() const;
    void PassEntrance(const engine::Node& node);
    void CrossFinish(engine::Node& line);
    void Die();
    void ForgetRace();
    void StopDrifting();
    void PlayDriftSound();

    // All but the line are optional.
    std::vector<engine::Ref<engine::Node>> Wheels;
    engine::Ref<engine::AudioSource> AudioDift, AudioShoot, AudioCrash;
    Effects MoveEffect, DriftEffect;
    engine::Ref<engine::ParticleSystem> DeadEffect;
    engine::Ref<DriftTrail> TrailPart;  ///< Copied for each orbit.
    engine::Ref<engine::RigidBody> CarRigid;
    engine::Ref<engine::BoxCollider> CarCollider;
    engine::Ref<engine::Node> BottomPart;        ///< Where the line begins.
    engine::Ref<engine::LineRenderer> LinePart;  ///< Its materials: the player's, then a rival's.

    // Level unit vectors.
    engine::Vec3 moveDir = engine::kForward;
    engine::Vec3 faceDir = engine::kForward;
    engine::Vec3 targetDir = engine::kForward;      ///< What those two turn towards.
    engine::Vec3 turnTargetDir = engine::kForward;  ///< Where it heads after an orbit.

    float currentSpeed = 0;
    float turnPlusMinus = 1;  ///< 1 when the pivot is on its right, else -1.
    bool IfAdjustTurn = false;
    float currentAdjustTime = 0;
    bool ifAttachTurn = false;
    engine::Ref<DriftTrail> currentTrail;
};

}  // namespace GameElement
