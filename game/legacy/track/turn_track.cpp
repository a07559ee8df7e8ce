/*
 * Works in polar form about a turn's centre: GetRad gives the angle and GetRadius the level
 * distance, and from these come the orbit points and the drift and adjust ranges. EnterTrack sets
 * the entered flag, which ExitTrack and ResetTrack clear.
 */
#include "game/legacy/track/turn_track.h"

#include "engine/base/describe.h"

using namespace engine;

namespace GameElement {
namespace {

float LevelDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

ENGINE_TYPE(TurnTrack, BaseTrack, TurnElement, AxisPoint, BeginAngle, EndAngle, AdjustAngle,
            AttachAnim);

float TurnTrack::GetRad(Vec3 targetPos) const {
    const Vec3 offset = targetPos - Center->transform.Position();
    // The conjugate of a unit quaternion is its inverse, so this expresses the offset in the axes
    // of AxisPoint.
    const Vec3 inFrame = glm::conjugate(AxisPoint->transform.Rotation()) * offset;
    const float angle = std::atan2(inFrame.z, inFrame.x);
    // atan2 gives -180 to 180 degrees; a full turn is added to the negative half, so -90 becomes
    // 270.
    return angle < 0 ? angle + 2 * kPi : angle;
}

float TurnTrack::GetRadius(Vec3 targetPos) const {
    return LevelDistance(targetPos, Center->transform.Position());
}

Vec3 TurnTrack::TurnPointByAngle(Vec3 currentPos, float angles) const {
    return TurnPointByRad(currentPos, Radians(angles));
}

Vec3 TurnTrack::TurnPointByRad(Vec3 currentPos, float rad) const {
    const float angle = GetRad(currentPos) + rad;
    const Vec3 outwards =
        AxisPoint->transform.Rotation() * Vec3(std::cos(angle), 0, std::sin(angle));
    const Vec3 point = Center->transform.Position() + outwards * GetRadius(currentPos);
    return {point.x, currentPos.y, point.z};
}

void TurnTrack::ResetTrack() {
    ifEntered = false;
    TurnElement->SetActive(false);
}

void TurnTrack::EnterTrack() {
    TellManager();
    ifEntered = true;
}

void TurnTrack::AttachedByLine() {
    if (AttachAnim && !AttachAnim->IsPlaying()) AttachAnim->Play();
}

float TurnTrack::GetPerfectDistance(Vec3) const {
    return LevelDistance(TurnPosition(), InTurnPosition());
}

bool TurnTrack::CanRealDrift(Vec3 carPos) const {
    const float angle = GetAngle(carPos);
    return BeginAngle <= angle && angle <= EndAngle;
}

bool TurnTrack::CanAutoAdjust(Vec3 carPos) const { return GetAngle(carPos) >= AdjustAngle; }

float TurnTrack::GetCarHeight(Vec3 carPos) const {
    // An advance that rounds to 0, such as 0.4, puts the car at the entrance's height; from 0.5
    // either way it keeps its own.
    return std::lround(Height()) != 0 ? carPos.y : InPosition().y;
}

}  // namespace GameElement
