#pragma once

#include "game/race/car/car_control.h"

/// A car that turns by itself at the road's corner triggers, and shoves off other cars.
class CarAIControl final : public CarControl {
public:
    static constexpr const char* cfg_AICorner = "AICorner";

    bool isAI() const override { return true; }

    void OnCollisionBegin(const engine::Contact& contact) override;
    void OnTriggerBegin(engine::Collider& other) override;

private:
    void EnterDieState() override;
};
