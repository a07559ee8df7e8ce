/*
 * Turns the car's speed into a rate of spin, and applies it each frame while the wheel is switched
 * on.
 */
#include "game/race/car/car_wheel.h"

#include "engine/base/describe.h"
#include "engine/base/time.h"
#include "engine/scene/transform.h"

using namespace engine;

ENGINE_TYPE(CarWheel, Component);

void CarWheel::Init(float speed, CarWheelType type) {
    eType = type;
    UpdateSpeed(speed);
}

void CarWheel::UpdateSpeed(float speed) {
    // This is 54, so a speed of 10 spins the wheel 540 degrees a second.
    constexpr float kDegreesPerUnit = 180 * 0.3f;
    m_fTurnSpeed = speed * kDegreesPerUnit;
}

void CarWheel::OnUpdate() {
    if (isTuring) GetTransform().Rotate({m_fTurnSpeed * Time::Delta(), 0, 0});
}
