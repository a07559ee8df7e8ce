/*
 * Keeps at most one car model on the node and lets a new one pop up to full size. The level is
 * remembered, so asking again for the car that stands there neither reloads it nor replays its
 * arrival.
 */
#include "game/garage/forms/cars/car_stand.h"

#include "engine/animation/tween.h"
#include "engine/assets/resources.h"
#include "engine/base/describe.h"
#include "engine/base/format.h"

namespace {

constexpr float kArrivalScale = 0.6f;
constexpr float kArrivalSeconds = 0.35f;

}  // namespace

ENGINE_TYPE(CarStand, engine::Component);

void CarStand::Show(int level) {
    if (level == m_Level) return;
    Clear();
    // Set after Clear, which puts the level back to 0.
    m_Level = level;
    m_Car = engine::Resources::Load<engine::Template>(engine::Format("cars/{0:00}/model", level))
                ->Instantiate(&GetNode());
    m_Car->transform.SetLocalScale(engine::Vec3(kArrivalScale));
    engine::Tween::Scale(*m_Car, engine::Vec3(1), kArrivalSeconds).WithEase(engine::Ease::OutBack);
}

void CarStand::Clear() {
    if (m_Car) m_Car->Destroy();
    m_Level = 0;
}
