#pragma once

#include "engine/render/renderers/particle_system.h"
#include "engine/scene/node.h"

namespace GameElement {

struct TrackInfo;

/// One piece of a track. Its positions and directions are those of the world.
class BaseTrack : public engine::Component {
public:
    /// Circle is every kind of turn. No piece calls itself anything after that.
    enum class TrackType { Straight, Circle, LevelUp, Start, End, Length };

    static void Describe(engine::TypeBuilder<BaseTrack>& type);

    engine::Vec3 InPosition() const { return InPoint->transform.Position(); }
    engine::Vec3 InDirection() const { return InPoint->transform.Forward(); }
    engine::Vec3 OutPosition() const { return OutPoint->transform.Position(); }
    engine::Vec3 OutDirection() const { return OutPoint->transform.Forward(); }
    // Only turns have these four.
    engine::Vec3 InTurnPosition() const { return InTurn->transform.Position(); }
    engine::Vec3 InTurnDirection() const { return InTurn->transform.Forward(); }
    engine::Vec3 OutTurnPosition() const { return OutTurn->transform.Position(); }
    engine::Vec3 OutTurnDirection() const { return OutTurn->transform.Forward(); }
    /// How far it advances along Z, which is up on the screen.
    float Height() const { return OutPosition().z - InPosition().z; }
    bool IsTurn() const { return CurrentTrackType() == TrackType::Circle; }

    /// Turns and moves the piece so that it begins where `trackTo` ends.
    void CombineTo(const BaseTrack& trackTo);
    void CombineTo(engine::Vec3 toPos, engine::Vec3 toDir);

    virtual TrackType CurrentTrackType() const { return TrackType::Straight; }
    virtual TrackInfo GetTrackInfo();
    /// The pivot, to which a car's line leads.
    virtual engine::Vec3 TurnPosition() const { return {}; }

    virtual void InitTrack() {}
    virtual void UpdateTrack() {}
    virtual void ResetTrack() {}
    virtual void EnterTrack() {}
    virtual void ExitTrack(bool /*ifAffectTurn*/) {}
    virtual void AttachedByLine() {}
    virtual bool IfEntered() const { return false; }

    /// The radius of the ideal line.
    virtual float GetPerfectDistance(engine::Vec3 /*carPos*/) const { return 0; }
    /// Whether a car may begin to orbit there.
    virtual bool CanRealDrift(engine::Vec3 /*carPos*/) const { return false; }
    /// Whether a car that lets go there is steered towards the exit.
    virtual bool CanAutoAdjust(engine::Vec3 /*carPos*/) const { return false; }
    virtual float GetCarHeight(engine::Vec3 /*carPos*/) const { return InPosition().y; }

    int TrackIndex = -1;  ///< Its place in the track, from 0.
    int TurnIndex = -1;   ///< Of a turn: the number of turns before it.

protected:
    void TellManager();

    engine::Ref<engine::Node> Center, InPoint, OutPoint, InTurn, OutTurn;
};

/// A piece's place and kind, as they were when it was asked.
struct TrackInfo {
    engine::Ref<BaseTrack> TrackElement;
    BaseTrack::TrackType TrackType;
    int TrackIndex, TurnIndex;
    engine::Vec3 InPos, InDir, OutPos, OutDir;
    float Height;
    float RotateAngle = 0, BeginAngle = 0, SafeAngle = 0, EndAngle = 0;
};

/// A straight, the start or the finish.
class StraightTrack final : public BaseTrack {
public:
    static void Describe(engine::TypeBuilder<StraightTrack>& type);

    void EnterTrack() override;

private:
    engine::Ref<engine::ParticleSystem> WinParticles;  ///< Of the finish.
};

}  // namespace GameElement
