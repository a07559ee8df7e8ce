/*
 * Moves a race car through its states: driving forward, orbiting a turn, rolling out after the
 * finish, and dead. UpdateCar takes the step of the current state, then lets the agent of a
 * self-driving car change that state. Trigger contacts set CurrentTrack, without which no orbit
 * can begin, and end the race by finish, crash or fall. Finger and agent go through the same
 * attach, detach and change methods, so the player and the rivals orbit by the same rules.
 */
#include "game/legacy/car/normal_car.h"

#include "engine/base/describe.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "framework/core/event/event_mod.h"
#include "game/legacy/managers/base_game_manager.h"
#include "game/legacy/track/awards.h"
#include "game/legacy/track/triggers.h"
#include "platform/services/services.h"

using namespace engine;
using Bastrel::Mod;

namespace GameElement {
namespace {

using enum BaseCar::CarState;

constexpr float kWheelDegreesPerSecond = 1200;
constexpr float kLeastFinishSwing = 75, kMostFinishSwing = 90;

Vec3 TurnedRight(Vec3 direction, float degrees) { return AroundAxis(degrees, kUp) * direction; }

/// Turns one level direction towards another, by that share of the angle between them.
Vec3 TurnedTowards(Vec3 from, Vec3 to, float share) {
    // The angle is signed, so the turn takes the shorter way round: for directions 90 degrees
    // apart, a share of 0.25 turns by 22.5.
    const float between = Degrees(std::atan2(glm::cross(from, to).y, glm::dot(from, to)));
    return Normalized(TurnedRight(from, between * Clamp01(share)));
}

void StopAll(const std::vector<Ref<ParticleSystem>>& effects) {
    for (const auto& effect : effects) effect->Stop();
}

}  // namespace

ENGINE_TYPE(NormalCar, BaseCar, Wheels, AudioDift, AudioShoot, AudioCrash, MoveEffect, DriftEffect,
            DeadEffect, TrailPart, CarRigid, CarCollider, BottomPart, LinePart);

void NormalCar::OnEnable() { Mod::Event->Subscribe(this, &NormalCar::OnShowTutorial); }

void NormalCar::OnDisable() {
    if (Mod::Event) Mod::Event->Unsubscribe(this, &NormalCar::OnShowTutorial);
}

void NormalCar::OnShowTutorial(const ShowHandTutorialEventArgs& e) {
    // If the car is still orbiting, UpdateMoveRound starts the sound again with its next step.
    if (e.IfShowTutorial && AudioDift) AudioDift->Stop();
}

// Uses the real direction and speed, unlike the base class, because the agent judges from it
// whether the car is still nearing the ideal circle.
Vec3 NormalCar::PredictNextPos() const {
    return GetTransform().Position() + moveDir * currentSpeed * Time::Delta();
}

// Before and after a race

void NormalCar::InitCar() {
    // Must come before the agent is made, since it discards any agent there is.
    ForgetRace();
    if (IfAutoPlay) carAIAgent.emplace(*this, AIType);

    // Seven rivals' tyres would drown the player's.
    const bool isRival = BaseGameManager::Instance && BaseGameManager::Instance->CarPlayer != this;
    for (AudioSource* source : {AudioDift.Get(), AudioShoot.Get()})
        if (source) source->mute = isRival;
}

void NormalCar::ResetCar() {
    ForgetRace();
    StopDrifting();
    if (DeadEffect) DeadEffect->Stop();
    // Takes away the speed that a fall off the track gave the body, which would carry the car away
    // from its new place.
    if (CarRigid) CarRigid->velocity = {};
}

// Shared by InitCar and ResetCar. It also drops the agent, so after a reset the car drives itself
// again only once InitCar has run.
void NormalCar::ForgetRace() {
    faceDir = targetDir = moveDir = turnTargetDir = kForward;
    IfAdjustTurn = false;
    currentAdjustTime = currentSpeed = 0;
    turnPlusMinus = 1;
    CurrentTrack = nullptr;
    CheckData = {};
    carAIAgent.reset();
    DetachFromTrack();
    LinePart->shownMaterial = IfAutoPlay ? 1 : 0;
    if (CarCollider) CarCollider->SetEnabled(true);
}

void NormalCar::StartCar() {
    CurrentState = MoveForward;
    StopAll(MoveEffect);
    // CrashCar turned this off.
    if (CarRigid) CarRigid->detectCollisions = true;
}

// Driving

void NormalCar::UpdateCar() {
    const float seconds = Time::Delta();
    if (IsDriving()) UpdateWheels(seconds);
    if (CurrentState == Finish)
        UpdateFinish(seconds);
    else if (CurrentState == MoveRound)
        UpdateMoveRound(seconds);
    else if (CurrentState == MoveForward)
        UpdateMoveForward(seconds);

    // Runs after the step, so the agent judges the place that the car has just reached.
    if (IfAutoPlay && carAIAgent) carAIAgent->UpdateAgent();
    // Comes last, so the line starts from this frame's position and is not redrawn if the car has
    // just let go.
    if (ifAttachTurn && CurrentTrack) {
        const Node& start = BottomPart ? *BottomPart : GetNode();
        LinePart->points = {start.transform.Position(), CurrentTrack->TurnPosition()};
    }
}

void NormalCar::UpdateMoveForward(float seconds) {
    if (currentSpeed < SpeedForward)
        currentSpeed = std::min(currentSpeed + AccForward * seconds, SpeedForward);
    SteerToExit(seconds);
    // Motion and body turn towards the same target by separate shares. With the defaults, 0.25 and
    // 0.3, the nose leads the motion a little.
    moveDir = TurnedTowards(moveDir, targetDir, TurnAdjustScaler);
    TurnBody(ControlableParam);
    const Vec3 from = GetTransform().Position();
    GetTransform().SetPosition(from + moveDir * currentSpeed * seconds);

    if (IfAutoPlay || !CurrentTrack || !Input::PointerHeld()) return;
    // Holding the finger throws the line as soon as the turn is entered, but the orbit waits until
    // the car is where it can drift. The check of ifAttachTurn keeps the throw from repeating in
    // every frame.
    if (CurrentTrack->IfEntered() && !ifAttachTurn) AttachToTrack(*CurrentTrack);
    if (CurrentTrack->CanRealDrift(from)) ChangeMoveToRound();
}

// Swings the target about the exit's direction after an orbit. With a TurnAdjustTime of 0.5 and an
// angle of 30, the curve is read at 0.5 after 0.25 seconds; if it gives 0.4 there, the target lies
// 12 degrees to the side of the turn's centre.
void NormalCar::SteerToExit(float seconds) {
    targetDir = turnTargetDir;
    if (!IfAdjustTurn) return;
    currentAdjustTime += seconds;
    // Decided before the curve is read, so the last step uses the curve's end, and a
    // TurnAdjustTime of 0 is never divided by.
    IfAdjustTurn = currentAdjustTime < TurnAdjustTime;
    const float swing = TurnAdjustCurve.At(IfAdjustTurn ? currentAdjustTime / TurnAdjustTime : 1);
    targetDir = TurnedRight(turnTargetDir, swing * TurnAdjustAngle * turnPlusMinus);
    if (!IfAdjustTurn) currentAdjustTime = 0;
}

void NormalCar::UpdateMoveRound(float seconds) {
    Transform& transform = GetTransform();
    const Vec3 from = transform.Position();
    const float arc = currentSpeed * RotateScaler * seconds;
    // Arc over radius is the angle in radians: 0.8 units on a radius of 16 turn the car by 0.05. A
    // frame without movement is skipped, because its direction would have no length to normalise.
    if (const float radius = CurrentTrack->GetRadius(from); arc > 0 && radius > 0) {
        const Vec3 to = CurrentTrack->TurnPointByRad(from, arc / radius);
        // The direction of this step is kept as the motion, so a car that lets go carries on from
        // where the orbit was taking it.
        moveDir = Normalized(to - from);
        // 1 when the turn's centre is to the right, -1 when it is to the left. SteerToExit still
        // uses the last value after the release.
        turnPlusMinus =
            glm::dot(transform.Right(), CurrentTrack->TurnPosition() - from) > 0 ? 1 : -1;
        targetDir = TurnedRight(moveDir, turnPlusMinus * TurnAdjustAngle);
        TurnBody(ControlableParam);
        transform.SetPosition(to);
    }
    PlayDriftSound();

    // Not only in the frame of the release, which may have fallen into a pause.
    if (IfAutoPlay || Input::PointerHeld()) return;
    DetachFromTrack();
    ChangeRoundToMove();
}

void NormalCar::UpdateFinish(float seconds) {
    if (currentSpeed <= 0) return;
    currentSpeed = std::max(currentSpeed - AccSlowDown * seconds, 0.0f);
    // The share grows as the car slows: at 30 of 40 it is 0.25, at a standstill 1. Since moveDir
    // stays the same, the car slides on straight while its body swings sideways.
    TurnBody((SpeedForward - currentSpeed) / SpeedForward);
    GetTransform().Move(moveDir * currentSpeed * seconds);
}

void NormalCar::UpdateWheels(float seconds) {
    const Quat spin = AroundAxis(kWheelDegreesPerSecond * seconds, kRight);
    // Normalised each time, or rounding errors would build up in the rotation over many frames.
    for (const auto& wheel : Wheels)
        wheel->transform.SetLocalRotation(glm::normalize(wheel->transform.LocalRotation() * spin));
}

void NormalCar::TurnBody(float share) {
    faceDir = TurnedTowards(faceDir, targetDir, share);
    GetTransform().SetRotation(LookAlong(faceDir));
}

// Orbits

void NormalCar::AttachToTrack(BaseTrack& track) {
    if (AudioShoot) AudioShoot->Play();
    ifAttachTurn = true;
    // Room for the car's end and the turn's end, both of which UpdateCar fills in before the frame
    // is over.
    LinePart->points.resize(2);
    track.AttachedByLine();
}

void NormalCar::DetachFromTrack() {
    ifAttachTurn = false;
    LinePart->points.clear();
}

void NormalCar::ChangeMoveToRound() {
    PlayDriftSound();
    StopAll(MoveEffect);
    for (const auto& effect : DriftEffect) effect->Play();
    if (TrailPart) {
        // Each orbit gets its own copy beside the original, which stays behind as the pattern for
        // the next one.
        Node& trail = TrailPart->GetNode().Instantiate(TrailPart->GetNode().Parent());
        trail.SetActive(true);
        currentTrail = trail.Require<DriftTrail>();
        currentTrail->BeginTrail();
    }
    // Cuts short a swing left over from the turn before.
    IfAdjustTurn = false;
    currentAdjustTime = 0;
    CurrentState = MoveRound;
}

// Needs CurrentTrack. Where the turn allows adjusting, the car is steered along the exit's
// direction with a swing; elsewhere it keeps the direction it had when it let go.
void NormalCar::ChangeRoundToMove() {
    StopDrifting();
    const Vec3 position = GetTransform().Position();
    IfAdjustTurn = CurrentTrack->CanAutoAdjust(position);
    turnTargetDir = IfAdjustTurn ? CurrentTrack->OutDirection() : moveDir;
    // Beyond the stretch where it can drift, the turn is left here rather than at an exit trigger.
    if (!CurrentTrack->CanRealDrift(position)) CurrentTrack->ExitTrack(false);
    CurrentState = MoveForward;
}

void NormalCar::PlayDriftSound() {
    if (AudioDift && !AudioDift->IsPlaying()) AudioDift->Play();
}

// May be called at any time, also without an orbit: the trail is taken out of currentTrail first,
// so it is ended only once.
void NormalCar::StopDrifting() {
    if (AudioDift) AudioDift->Stop();
    StopAll(MoveEffect);
    StopAll(DriftEffect);
    if (DriftTrail* trail = std::exchange(currentTrail, nullptr)) {
        trail->EndTrail();
        // Without a parent, the marks stay on the road instead of moving with the car.
        trail->GetNode().SetParent(nullptr);
    }
}

// Contacts

bool NormalCar::IsDriving() const {
    return CurrentState == MoveForward || CurrentState == MoveRound;
}

void NormalCar::OnTriggerBegin(Collider& other) {
    // A car that one contact has sent back to the grid still hears of that step's others.
    if (currentSpeed == 0) return;
    Node& node = other.GetNode();
    if (node.tag == TagRoad) {
        PassEntrance(node);
    } else if (node.tag == TagWall) {
        CrashCar();
    } else if (node.tag == TagAward) {
        auto* award = node.GetInParents<BaseAward>();
        if (award) award->OnEnterCar(*this);
        if (award && BaseGameManager::Instance) BaseGameManager::Instance->AddAward(*award);
    } else if (node.tag == TagWin) {
        CrossFinish(node);
    } else if (node.tag == TagCar) {
        platform::Vibrate();
    } else if (node.tag == TagDie) {
        DropCar();
    }
}

void NormalCar::OnCollisionBegin(const Contact& contact) {
    if (contact.other.GetNode().tag == TagCar) platform::Vibrate();
}

void NormalCar::PassEntrance(const Node& node) {
    const auto* entrance = node.Get<EntranceNode>();
    if (!entrance) return;
    // CurrentTrack is kept on the way out, because an orbit may still be running and its release
    // needs the turn.
    if (entrance->CurrentType == EntranceNode::EntranceType::Out)
        return entrance->TrackElement->ExitTrack(CurrentState == MoveForward);
    CurrentTrack = entrance->TrackElement;
    CurrentTrack->EnterTrack();
}

void NormalCar::CrossFinish(Node& line) {
    // A car counts once: after the first contact its state is Finish, and further ones are
    // ignored.
    if (!IsDriving()) return;
    const float swing = Random::Shared().Range(kLeastFinishSwing, kMostFinishSwing);
    // Aims the body 75 to 90 degrees to a random side, and UpdateFinish turns it there as the car
    // slows.
    targetDir = TurnedRight(targetDir, Random::Shared().NextFloat() > 0.5f ? swing : -swing);
    StopDrifting();
    CurrentState = Finish;

    BaseGameManager* manager = BaseGameManager::Instance;
    // Rivals are counted as well, so this comes before the return for them. If the count starts
    // from 0, a player who follows two rivals over the line is given 3.
    if (manager) ++manager->WinIndex;
    if (IfAutoPlay) return;
    if (auto* piece = line.GetInParents<StraightTrack>()) piece->EnterTrack();
    platform::Vibrate();
    Mod::Event->FireNow(this, GameEndEventArgs::Make(true, &line));
    if (manager) manager->OnGameWin(manager->WinIndex);
}

void NormalCar::CrashCar() {
    if (!IsDriving()) return;
    if (DeadEffect) DeadEffect->Play();
    if (AudioCrash) AudioCrash->Play();
    // The wreck no longer touches other cars or triggers, until StartCar turns detection on again.
    if (CarRigid) CarRigid->detectCollisions = false;
    Die();
}

void NormalCar::DropCar() {
    if (!IsDriving()) return;
    if (DeadEffect) DeadEffect->Stop();
    // It is no longer driven, so physics carries it on.
    if (CarRigid) CarRigid->velocity += moveDir * currentSpeed;
    Die();
}

// The common end of a crash and a fall. The state is set before anybody is told, so listeners find
// the car dead already, and IsDriving turns further contacts away.
void NormalCar::Die() {
    StopDrifting();
    CurrentState = Dead;
    // A rival just stops here; the event and the loss are for the player's car.
    if (IfAutoPlay) return;
    platform::Vibrate();
    Mod::Event->FireNow(this, GameEndEventArgs::Make(false, nullptr));
    // Reports the last turn that was entered, or 0 when the car had not reached one.
    if (BaseGameManager::Instance)
        BaseGameManager::Instance->OnGameLose(CurrentTrack ? CurrentTrack->TrackIndex : 0, -1);
}

}  // namespace GameElement
