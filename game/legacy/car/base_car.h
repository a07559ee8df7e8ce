#pragma once

#include "engine/animation/curve.h"
#include "game/legacy/car/car_ai_agent.h"
#include "game/legacy/track/check_point_data.h"
#include "game/legacy/track/turn_track.h"

namespace GameElement {

/// A car of the level-scene race, as its manager sees it. It moves only when it is updated.
class BaseCar : public engine::Component {
public:
    enum class CarState { None, ReadyGo, MoveForward, MoveRound, Dead, Finish, Length };

    static void Describe(engine::TypeBuilder<BaseCar>& type);

    /// The further along the track, the greater; 0 before the first checkpoint.
    int CurrentOrderValue() const { return CheckData.GetOrderValue(GetTransform().Position()); }

    virtual engine::Vec3 MoveDirection() const { return engine::kForward; }
    /// Where it would be after driving straight on for another frame.
    virtual engine::Vec3 PredictNextPos() const;
    /// These two leave its state and its place as they are.
    virtual void InitCar() {}
    virtual void ResetCar() {}
    virtual void StartCar() {}
    virtual void UpdateCar() {}
    virtual void SetShowLine(bool /*ifShowLine*/) {}

    /// From the next InitCar it drives itself. Such a car reports no win and no loss.
    bool IfAutoPlay = false;
    CarAIType AIType = CarAIType::Clever;
    CarState CurrentState = CarState::None;
    CheckPointData CheckData;             ///< The last checkpoint that it passed.
    engine::Ref<TurnTrack> CurrentTrack;  ///< The last turn that it entered.

    // Units and seconds.
    float AccForward = 40;
    float AccSlowDown = 20;  ///< After the finish.
    float SpeedForward = 40;
    float SpeedScaler = 1;   ///< This model's factor on a track's speed.
    float RotateScaler = 1;  ///< The factor on its speed in an orbit.

    /// The shares by which its motion and its body turn to where it is steered, in each frame.
    float TurnAdjustScaler = 0.25f;
    float ControlableParam = 0.3f;
    /// The degrees by which its nose leads into an orbit. Afterwards it swings about the exit's
    /// direction by the curve's share of them, for TurnAdjustTime seconds.
    float TurnAdjustAngle = 0;
    engine::Curve TurnAdjustCurve;
    float TurnAdjustTime = 0;

protected:
    std::optional<CarAIAgent> carAIAgent;
};

}  // namespace GameElement
