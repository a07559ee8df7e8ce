#include "engine/base/time.h"
#include "game/legacy/car/normal_car.h"
#include "game/legacy/managers/base_game_manager.h"
#include "tools/drive/autopilot.h"

namespace drive {
namespace {

using namespace GameElement;

/// Drives the level-scene race: it holds from the beginning of each turn to its end.
class OrbitPilot final : public Pilot {
public:
    std::optional<bool> WantsFingerDown(float lateness) override {
        const BaseGameManager* race = BaseGameManager::Instance;
        if (!race || race->CurrentState != BaseGameManager::GameState::Play) return {};
        const auto* car = dynamic_cast<const NormalCar*>(race->CarPlayer.Get());
        if (!car || !car->CurrentTrack) m_Taken = nullptr;
        if (!car || car->IfAutoPlay || !car->CurrentTrack) return {};

        const TurnTrack& turn = *car->CurrentTrack;
        const engine::Vec3 position = car->GetTransform().Position();
        const float lag = car->CurrentSpeed() * lateness;
        if (car->CurrentState == BaseCar::CarState::MoveRound) {
            m_Taken = car->CurrentTrack;
            const float ahead = car->CurrentSpeed() * engine::Time::Delta() - lag;
            // From far outside it lets go early, and cuts back in.
            const float radius = turn.GetRadius(position);
            const float cut =
                radius > turn.GetPerfectDistance(position) + kLaneReach ? kCutAngle : 0;
            return turn.GetAngle(position) + engine::Degrees(ahead / radius) < turn.EndAngle - cut;
        }
        if (car->CurrentState != BaseCar::CarState::MoveForward) return {};

        // From far inside it waits a little, which takes it back towards the middle of the road.
        const engine::Vec3 seen = position - car->MoveDirection() * lag;
        if (m_Taken == &turn || !turn.CanRealDrift(seen)) return false;
        return turn.GetRadius(seen) > turn.GetPerfectDistance(seen) - kLaneReach ||
               turn.GetAngle(seen) > kLatestAngle;
    }

private:
    static constexpr float kLaneReach = 2;
    static constexpr float kLatestAngle = 25;
    static constexpr float kCutAngle = 30;

    engine::Ref<TurnTrack> m_Taken;  ///< The last turn that it has held for.
};

DRIVE_PILOT(OrbitPilot);

}  // namespace
}  // namespace drive
