/*
 * Steers a car with the inherited OnDown and OnUp: each corner trigger flips it between the two
 * road directions, and death removes its node.
 */
#include "game/race/car/car_ai_control.h"

#include "engine/base/describe.h"
#include "engine/base/text.h"

using namespace engine;

ENGINE_TYPE(CarAIControl, CarControl);

void CarAIControl::OnCollisionBegin(const Contact& contact) {
    constexpr float kShove = 10000;
    CarControl::OnCollisionBegin(contact);
    // Pushes from the contact point towards the car's own position, away from the other.
    if (contact.other.GetNode().Get<CarControl>())
        m_RigidBody->AddForce(Normalized(position() - contact.point) * kShove);
}

void CarAIControl::OnTriggerBegin(Collider& other) {
    if (Contains(other.GetNode().name, cfg_AICorner)) isDown() ? OnUp() : OnDown();
}

void CarAIControl::EnterDieState() {
    CarControl::EnterDieState();
    GetNode().Destroy();
}
