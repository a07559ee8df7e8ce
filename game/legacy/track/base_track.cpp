/*
 * Gives track pieces their shared behaviour. CombineTo lays one piece at another's end,
 * GetTrackInfo takes a snapshot of the result, and entering a piece reports it to BaseGameManager
 * if there is one.
 */
#include "game/legacy/track/base_track.h"

#include "engine/base/describe.h"
#include "game/legacy/managers/base_game_manager.h"

using namespace engine;

namespace GameElement {

ENGINE_TYPE(BaseTrack, Component, Center, InPoint, OutPoint, InTurn, OutTurn, TrackIndex,
            TurnIndex);
ENGINE_TYPE(StraightTrack, BaseTrack, WinParticles);

void BaseTrack::CombineTo(const BaseTrack& trackTo) {
    CombineTo(trackTo.OutPosition(), trackTo.OutDirection());
}

void BaseTrack::CombineTo(Vec3 toPos, Vec3 toDir) {
    GetTransform().SetRotation(LookAlong(toDir));
    // Turning the piece swings its entrance about the node's origin, so the gap can only be
    // measured once the rotation is set.
    GetTransform().Move(toPos - InPosition());
}

TrackInfo BaseTrack::GetTrackInfo() {
    return {this,          CurrentTrackType(), TrackIndex,     TurnIndex, InPosition(),
            InDirection(), OutPosition(),      OutDirection(), Height()};
}

void BaseTrack::TellManager() {
    if (BaseGameManager::Instance) BaseGameManager::Instance->EnterTrack(*this);
}

void StraightTrack::EnterTrack() {
    constexpr float kWinDelay = 0.1f;
    TellManager();
    if (WinParticles) CallLater(kWinDelay, [this] { WinParticles->Play(); });
}

}  // namespace GameElement
