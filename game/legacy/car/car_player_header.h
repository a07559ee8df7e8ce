#pragma once

#include "engine/render/renderers/world_text.h"
#include "game/legacy/managers/single_game_manager.h"

/// Floats over the player's car: a marker on the grid, and its rank during the race.
class CarPlayerHeader final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CarPlayerHeader>& type);

    /// Shows the marker for what is left of WaitTime.
    engine::Routine ShowArrow();

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void FindPlayer();
    void Follow();

    engine::Ref<engine::Node> modelPart;  ///< The marker.
    engine::Ref<engine::WorldText> OrderText;
    engine::Vec3 deltaPos{0, 4, 0};
    float WaitTime = 25;

    engine::Ref<GameElement::SingleGameManager> gameManager;
    engine::Ref<GameElement::BaseCar> carPlayer;
    bool ifBegin = false;
    int CurrentOrder = 0;
};
