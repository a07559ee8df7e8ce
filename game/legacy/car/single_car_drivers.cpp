/*
 * Prepares and starts the assigned car once, then advances it on every update.
 */
#include "game/legacy/car/single_car_drivers.h"

#include "engine/base/describe.h"

ENGINE_TYPE(TempMoveCar, engine::Component, car);
ENGINE_TYPE(GameElement::DebugMoveCar, TempMoveCar);

void TempMoveCar::OnStart() {
    car->InitCar();
    car->StartCar();
}
