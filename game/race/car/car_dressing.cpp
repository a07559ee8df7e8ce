/*
 * Finds the named parts of a car, hangs effects on them and switches these as the car drives. Init
 * has to come first, since it fills the lists that the other methods walk; a part that was not
 * found is simply absent from its list. Update then holds the tyre trails back for half a second.
 * Trails and smoke each keep a flag of their last setting, so that repeated calls cost nothing.
 */
#include "game/race/car/car_dressing.h"

#include "engine/base/console.h"
#include "engine/base/text.h"
#include "engine/render/renderers/particle_system.h"
#include "game/race/resource_mgr.h"

using namespace engine;

namespace {

constexpr std::string_view WheelNameList[] = {"Wheel_FR", "Wheel_FL", "Wheel_BR", "Wheel_BL"};

// A trail's angles.
const Vec3 trailRender{90, 0, 0};
const Vec3 trailRenderHide{180, 90, 0};

const Vec3 kSmokePlace{0, 0, -1.2f};
constexpr float kSteeringDegrees = 30;
constexpr float kSecondsToStraighten = 0.5f;

}  // namespace

void CarDressing::Init(float speed) {
    m_trailRendererList = Hang("TrialEffect", {"Wheel_BL_R", "Wheel_BR_L"});
    for (Node* trail : m_trailRendererList) {
        // The anchor's own tilt is cleared, so that the trail's angles count from the car's axes.
        trail->Parent()->transform.SetLocalRotation(kNoRotation);
        trail->transform.SetLocalEuler(trailRender);
    }

    FindWheels(speed);

    mPlayEffect = ResourceMgr::LoadEffect("TX_TuoWei_1", &m_Car.GetNode());
    if (mPlayEffect) {
        mPlayEffect->SetActive(false);
        mPlayEffect->transform.SetLocalPosition(kSmokePlace);
        mPlayEffect->transform.SetLocalRotation(kNoRotation);
    }

    // A second Init keeps the lights that already hang here.
    if (m_LightList.empty()) m_LightList = Hang("light_night", {"Light_R", "Light_L"});
}

// Looks at the car's direct children only. The result follows their order, not that of the
// anchors, and is shorter when an anchor or the effect is missing. Everything is hung inactive and
// stays unseen until it is switched on.
CarDressing::Nodes CarDressing::Hang(std::string_view effect,
                                     std::initializer_list<std::string_view> anchors) const {
    Nodes hung;
    for (const auto& child : m_Car.GetNode().Children()) {
        if (std::ranges::find(anchors, child->name) == anchors.end()) continue;
        Node* node = ResourceMgr::LoadEffect(effect, child.get());
        if (!node) continue;
        node->SetActive(false);
        node->transform.SetLocalPosition({});
        node->transform.SetLocalRotation(kNoRotation);
        hung.emplace_back(node);
    }
    return hung;
}

void CarDressing::FindWheels(float speed) {
    for (std::string_view name : WheelNameList) {
        Node* node = m_Car.GetNode().Find(name);
        if (!node) continue;
        CarWheel& wheel = node->Add<CarWheel>();
        // The letters of the name decide: "Wheel_FR" has an R and is a right wheel, and its F also
        // makes it a front wheel; "Wheel_BL" is neither.
        wheel.Init(speed, Contains(name, "R") ? CarWheelType::Right : CarWheelType::Left);
        m_ListWheel.emplace_back(wheel);
        if (!Contains(name, "F")) continue;
        m_ListWheelFont.emplace_back(wheel);
        // Must stay in step with m_ListWheelFont, because StopTurnWheel pairs the two by index.
        m_ListRotationFont.push_back(node->transform.LocalRotation());
    }
}

void CarDressing::Update(float dt) {
    if (MayShowTrails()) return;
    // With steps of 0.3 the time goes 0.5, 0.2, 0. The step that reaches 0 shows the trails, and
    // later calls return at the top, so this happens once.
    curShowTrialEffectTime = std::max(curShowTrialEffectTime - dt, 0.0f);
    if (MayShowTrails()) EnableTrailRenderer(true);
}

void CarDressing::SetWheelSpeed(float speed) {
    for (CarWheel* wheel : m_ListWheel) wheel->UpdateSpeed(speed);
}

void CarDressing::SpinWheels(bool spin) {
    for (CarWheel* wheel : m_ListWheel) spin ? wheel->StartTurn() : wheel->StopTurn();
}

void CarDressing::TurnWheel(std::string_view side) {
    if (m_ListWheelFont.size() < 2) return;
    // Gives 30 for "right", -30 for "left" and 0 for any other word.
    const float degrees = kSteeringDegrees * ((side == "right") - (side == "left"));
    for (CarWheel* wheel : m_ListWheelFont) {
        Transform& transform = wheel->GetTransform();
        // Multiplying from the left turns the wheel about the upright axis, however far it has
        // rolled. Turns add up: two to the right make 60 degrees.
        transform.SetRotation(AroundAxis(degrees, kUp) * transform.Rotation());
    }
    Console::Info(std::string("TurnWheel ").append(side));
}

void CarDressing::StraightenWheelsSoon() {
    if (m_ListWheelFont.size() >= 2 && m_Car.IsRunning()) m_Car.StartRoutine(StopTurnWheel());
}

Routine CarDressing::StopTurnWheel() {
    co_await Seconds(kSecondsToStraighten);
    // Restoring the whole rotation drops the steering and also the roll gathered so far.
    for (size_t i = 0; i < m_ListWheelFont.size(); ++i)
        m_ListWheelFont[i]->GetTransform().SetLocalRotation(m_ListRotationFont[i]);
    Console::Info("stopTurnWheel");
}

void CarDressing::EnableTrailRenderer(bool show) {
    if (std::exchange(m_bisShow, show) == show) return;
    for (Node* trail : m_trailRendererList) {
        trail->transform.SetLocalEuler(show ? trailRender : trailRenderHide);
        trail->SetActive(show);
    }
}

void CarDressing::SwitchTrailsOff() {
    // m_bisShow is left alone, so trails that were showing come back only after
    // EnableTrailRenderer gets false and then true.
    for (Node* trail : m_trailRendererList) trail->SetActive(false);
}

void CarDressing::EnableDriftEffects(bool enable) {
    // Smoking starts as false, so a first call with false leaves the node inactive.
    if (!mPlayEffect || std::exchange(m_Smoking, enable) == enable) return;
    // Once on, the node stays on, so that the puffs fade instead of vanishing with the drift.
    mPlayEffect->SetActive(true);
    if (auto* smoke = mPlayEffect->GetInChildren<ParticleSystem>())
        enable ? smoke->Play() : smoke->Stop();
}

void CarDressing::EnableLight(bool enable) {
    for (Node* light : m_LightList) light->SetActive(enable);
}
