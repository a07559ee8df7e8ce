#pragma once

#include "game/legacy/car/normal_car.h"

// For trying a car out in a scene without a race.

/// Runs the car that it is given.
class TempMoveCar : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TempMoveCar>& type);

    engine::Ref<GameElement::NormalCar> car;

private:
    void OnStart() override;
    void OnUpdate() override { car->UpdateCar(); }
};

namespace GameElement {

/// Runs the car on its own node.
class DebugMoveCar final : public TempMoveCar {
    void OnCreate() override { car = GetNode().Get<NormalCar>(); }
};

}  // namespace GameElement
