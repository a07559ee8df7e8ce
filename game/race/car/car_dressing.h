#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "game/race/car/car_wheel.h"

/// The moving parts and effects of a race car, hung on named children of its template: wheels, tyre
/// marks, drift smoke and headlights. Whatever is missing there is left out.
class CarDressing {
public:
    explicit CarDressing(engine::Component& car) : m_Car(car) {}

    void Init(float speed);
    void Update(float dt);

    void SetWheelSpeed(float speed);
    void SpinWheels(bool spin);

    /// Steers the front wheels further to the "right" or the "left".
    void TurnWheel(std::string_view side);
    void StraightenWheelsSoon();

    /// False for a moment after Init, while the car settles on the road.
    bool MayShowTrails() const { return curShowTrialEffectTime <= 0; }
    void EnableTrailRenderer(bool show);
    void SwitchTrailsOff();

    void EnableDriftEffects(bool enable);
    void EnableLight(bool enable);

private:
    using Nodes = std::vector<engine::Ref<engine::Node>>;

    Nodes Hang(std::string_view effect, std::initializer_list<std::string_view> anchors) const;
    void FindWheels(float speed);
    engine::Routine StopTurnWheel();

    engine::Component& m_Car;
    std::vector<engine::Ref<CarWheel>> m_ListWheel;
    std::vector<engine::Ref<CarWheel>> m_ListWheelFont;
    std::vector<engine::Quat> m_ListRotationFont;  ///< How the front wheels stand at rest.
    Nodes m_trailRendererList;
    bool m_bisShow = false;
    float curShowTrialEffectTime = 0.5f;
    engine::Ref<engine::Node> mPlayEffect;  ///< The smoke.
    bool m_Smoking = false;
    Nodes m_LightList;
};
