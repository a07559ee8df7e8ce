#pragma once

#include "engine/scene/component.h"

enum class CarWheelType { Left, Right };

/// Spins its node about its own X axis, in step with the car's speed.
class CarWheel final : public engine::Component {
public:
    void Init(float speed, CarWheelType type);
    void UpdateSpeed(float speed);
    void StartTurn() { isTuring = true; }
    void StopTurn() { isTuring = false; }

    CarWheelType eType = CarWheelType::Left;

private:
    void OnUpdate() override;

    float m_fTurnSpeed = 0;  ///< Degrees a second.
    bool isTuring = false;
};
