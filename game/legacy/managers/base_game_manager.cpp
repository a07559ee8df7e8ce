/*
 * Registers the serialized fields of the two managers with the engine and gives EnterTrack its
 * default, which passes the track to the map manager if there is one.
 */
#include "game/legacy/managers/base_game_manager.h"

#include "engine/base/describe.h"

namespace GameElement {

ENGINE_TYPE(BaseGameManager, engine::Component, IfAutoPlay, IfHeld, IfPlayMusic, IfMultiPlayer,
            CameraManager, MapManager, MusicManager);
ENGINE_TYPE(MultiGameManager, BaseGameManager, MultiStartPos, MultiCars, CameraStartPos, TrackRoot);

void BaseGameManager::EnterTrack(const BaseTrack& track) {
    if (MapManager) MapManager->SetCurrentTrack(track);
}

}  // namespace GameElement
