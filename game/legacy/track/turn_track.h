#pragma once

#include "engine/animation/clip_player.h"
#include "game/legacy/track/base_track.h"

namespace GameElement {

/// A piece whose centre the cars orbit. Angles on it run from 0 along the right axis of
/// `AxisPoint`, through 90 along its forward axis, to 360; a right turn's is upside down, so that
/// they grow in the direction of travel.
class TurnTrack final : public BaseTrack {
public:
    static void Describe(engine::TypeBuilder<TurnTrack>& type);

    float GetAngle(engine::Vec3 targetPos) const { return engine::Degrees(GetRad(targetPos)); }
    float GetRad(engine::Vec3 targetPos) const;
    /// The level distance from the centre.
    float GetRadius(engine::Vec3 targetPos) const;
    /// Where a point gets by circling the centre, at its own distance and height.
    engine::Vec3 TurnPointByAngle(engine::Vec3 currentPos, float angles) const;
    engine::Vec3 TurnPointByRad(engine::Vec3 currentPos, float rad) const;

    TrackType CurrentTrackType() const override { return TrackType::Circle; }
    engine::Vec3 TurnPosition() const override { return TurnElement->transform.Position(); }
    void InitTrack() override { ResetTrack(); }
    void ResetTrack() override;
    void EnterTrack() override;
    void ExitTrack(bool) override { ifEntered = false; }
    void AttachedByLine() override;
    bool IfEntered() const override { return ifEntered; }
    float GetPerfectDistance(engine::Vec3 carPos) const override;
    bool CanRealDrift(engine::Vec3 carPos) const override;
    bool CanAutoAdjust(engine::Vec3 carPos) const override;
    float GetCarHeight(engine::Vec3 carPos) const override;

    float BeginAngle = 0;  ///< An orbit may begin from here to EndAngle, both included.
    float EndAngle = 0;
    float AdjustAngle = 0;  ///< See CanAutoAdjust.

private:
    engine::Ref<engine::Node> TurnElement;  ///< The pivot.
    engine::Ref<engine::Node> AxisPoint;
    engine::Ref<engine::ClipPlayer> AttachAnim;  ///< Optional.
    bool ifEntered = false;
};

}  // namespace GameElement
