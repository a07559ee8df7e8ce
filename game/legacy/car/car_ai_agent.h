#pragma once

namespace GameElement {

class NormalCar;

/// How exactly a rival lets go of a turn.
enum class CarAIType { Clever, Normal, Stupid, Jiaoshigun, Tutorial };

/// Where an orbit began, seen from the turn's ideal circle.
enum class CarTurnType { Outer, Inner, Center };

/// Drives a car in place of a finger: decides when it begins to orbit, and when it lets go.
class CarAIAgent {
public:
    /// Within this distance of the ideal circle, a car is on it.
    static constexpr float SafeDistance = 1.5f;

    /// The car must outlive it.
    CarAIAgent(NormalCar& car, CarAIType aiType) : target(car), carAIType(aiType) {}

    void SetAIType(CarAIType aiType) { carAIType = aiType; }
    /// After each of the car's steps.
    void UpdateAgent();

private:
    /// Degrees past the end of the turn.
    float DrawLetGoOffset() const;

    NormalCar& target;
    CarAIType carAIType;
    CarTurnType carTurnType = CarTurnType::Center;
    float targetAngle = 0;  ///< Where it lets go.
};

}  // namespace GameElement
