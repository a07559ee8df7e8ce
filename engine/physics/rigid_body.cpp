/*
 * Carries a node's movement between the game, which may move the transform in any frame, and the
 * solver, which works in fixed steps. BeginFrame gathers the game's own move into m_Travel,
 * BeginStep hands the solid its pose and velocities, EndStep reads back what the step made of
 * them, and Show feeds that result to the transform bit by bit. BeginStep must come before the
 * solver's step and EndStep after it, as EndStep measures from m_BeforeStep.
 */
#include "engine/physics/rigid_body.h"

#include "engine/base/describe.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

float Heading(Quat rotation) {
    const Vec3 forward = rotation * kForward;
    return Degrees(std::atan2(forward.x, forward.z));
}

}  // namespace

ENGINE_TYPE(RigidBody, Component, mass, drag, angularDrag, useGravity, lockYaw, lockTilt,
            isKinematic, detectCollisions);

void RigidBody::Sleep() {
    m_Asleep = true;
    ComeToRest();
}

void RigidBody::OnEnable() {
    Physics::Add(*this);
    // Moves made while it was disabled are not travel.
    m_LastPosition = GetTransform().Position();
}

void RigidBody::OnDisable() {
    Physics::Remove(*this);
    ComeToRest();
}

void RigidBody::ComeToRest() {
    velocity = m_Spin = m_Force = m_Travel = m_StepMove = m_StepTurn = Vec3(0);
}

bool RigidBody::IsMovedByPhysics() const {
    return IsRunning() && !isKinematic && !m_Asleep && mass > 0;
}

Solid::Inertia RigidBody::GetInertia() const {
    return IsMovedByPhysics() ? Solid::Inertia{mass, !lockTilt, !lockYaw} : Solid::Inertia{};
}

Collider* RigidBody::ActiveCollider() const {
    return detectCollisions && m_Collider && m_Collider->IsRunning() ? m_Collider.Get() : nullptr;
}

void RigidBody::BeginFrame(float seconds) {
    if (!m_Collider) {
        m_Collider = GetNode().Get<BoxCollider>();
        if (m_Collider) m_Collider->m_Body = this;
    }
    const Vec3 position = GetTransform().Position();
    const Vec3 move = position - std::exchange(m_LastPosition, position);
    // In a frame of 0.02 seconds, a move of more than 250 * 0.02 = 5 units drops the travel and
    // the speed.
    if (!ActiveCollider() || glm::length(move) > kFastestTravel * seconds)
        ComeToRest();
    else
        m_Travel += move;
}

void RigidBody::BeginStep(float travelShare) {
    if (!ActiveCollider()) return;
    Show(1);
    // A travel of 3 with shares 1/3, 1/2 and 1 leaves 2, 1 and 0, so the solid trails the node by
    // less in each step and ends level with it.
    m_Travel *= 1 - travelShare;

    Solid& solid = m_Collider->UpdatedSolid();
    const Transform& transform = GetTransform();
    const Quat rotation = transform.Rotation();
    solid.SetPose({transform.Position() - m_Travel + rotation * m_Collider->Offset(), rotation});
    m_BeforeStep = solid.GetPose();
    if (!IsMovedByPhysics()) return;

    constexpr float kStep = Time::kFixedStep;
    if (useGravity) velocity += Physics::kGravity * kStep;
    velocity += std::exchange(m_Force, Vec3(0)) / mass * kStep;
    // Dividing slows it without reversing it, however large the drag.
    velocity /= 1 + drag * kStep;
    m_Spin /= 1 + angularDrag * kStep;
    solid.SetMotion({velocity, m_Spin});
}

void RigidBody::EndStep() {
    if (!ActiveCollider() || !IsMovedByPhysics()) return;
    Solid& solid = *m_Collider->m_Solid;
    const Solid::Motion motion = solid.GetMotion();
    velocity = motion.velocity;
    m_Spin = motion.spin;
    if (lockYaw) m_Spin.y = 0;

    const Pose after = solid.GetPose();
    solid.SetPose(after);  // For its bounds.
    const Vec3 offset = m_Collider->Offset();
    // The solid's position is the box's centre; taking off the swing of the offset leaves the move
    // of the node's origin.
    m_StepMove = after.position - m_BeforeStep.position -
                 (after.rotation * offset - m_BeforeStep.rotation * offset);
    const Quat turn = glm::conjugate(m_BeforeStep.rotation) * after.rotation;
    // A step turns so little that the angle's sine will do for the angle.
    m_StepTurn = Vec3(turn.x, turn.y, turn.z) * Degrees(turn.w < 0 ? -2 : 2);
    m_Shown = 0;
}

void RigidBody::Show(float share) {
    // Shares are running totals: 0.25 and then 0.75 adds 0.25 and then 0.5, and a share smaller
    // than the last adds nothing.
    const float more = share - std::exchange(m_Shown, std::max(share, m_Shown));
    if (more <= 0) return;

    Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    if (m_StepMove != Vec3(0)) transform.SetPosition(position + m_StepMove * more);
    // Keeps BeginFrame from taking this movement for the game's.
    m_LastPosition += transform.Position() - position;

    constexpr float kLeastTurn = 1e-4f;
    const float degrees = glm::length(m_StepTurn);
    if (degrees < kLeastTurn) return;
    const Quat before = transform.Rotation();
    Quat after = before * AroundAxis(degrees * more, m_StepTurn / degrees);
    // Pitching while rolled changes the heading too.
    if (lockYaw) after = AroundAxis(Heading(before) - Heading(after), kUp) * after;
    transform.SetRotation(after);
}

}  // namespace engine
