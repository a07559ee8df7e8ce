/*
 * Registers the car's tunable fields with the engine and supplies the default look-ahead, which
 * assumes full SpeedForward along MoveDirection and so leaves acceleration out.
 */
#include "game/legacy/car/base_car.h"

#include "engine/base/describe.h"
#include "engine/base/time.h"

namespace GameElement {

ENGINE_TYPE(BaseCar, engine::Component, IfAutoPlay, AIType, AccForward, AccSlowDown, SpeedForward,
            SpeedScaler, RotateScaler, TurnAdjustScaler, ControlableParam, TurnAdjustAngle,
            TurnAdjustCurve, TurnAdjustTime);

engine::Vec3 BaseCar::PredictNextPos() const {
    return GetTransform().Position() + MoveDirection() * SpeedForward * engine::Time::Delta();
}

}  // namespace GameElement
