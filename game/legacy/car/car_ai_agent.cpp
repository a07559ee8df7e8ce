/*
 * Takes the place of the finger for a car that drives itself. While the car drives forward where
 * the turn lets it drift, the agent waits until it is on the ideal circle or no longer nearing it,
 * then starts the orbit. The angle for letting go is drawn at that moment, and the orbit ends once
 * the car reaches it.
 */
#include "game/legacy/car/car_ai_agent.h"

#include "engine/base/describe.h"
#include "engine/base/random.h"
#include "game/legacy/car/normal_car.h"

using namespace engine;

namespace GameElement {
namespace {

/// By CarAIType: the degrees by which such a driver misses the end of a turn.
constexpr struct {
    float low, high;
} brainParam[] = {{0, 3}, {3, 7.5f}, {-5, 7.5f}, {-20, 20}, {0, 0}};

/// How a car at `now` would enter its orbit; nothing while it had better drive on to `next`.
std::optional<CarTurnType> Judge(const TurnTrack& turn, Vec3 now, Vec3 next) {
    const float gap = turn.GetRadius(now) - turn.GetPerfectDistance(now);
    const float nextGap = turn.GetRadius(next) - turn.GetPerfectDistance(next);
    if (std::abs(gap) < CarAIAgent::SafeDistance) return CarTurnType::Center;
    // Still nearing the circle, so waiting gives a better entry: a gap of 5 that would be 4 in the
    // next frame, or one of -5 that would be -4.
    if (gap > 0 ? nextGap < gap : std::abs(nextGap) < -gap) return {};
    return gap > 0 ? CarTurnType::Outer : CarTurnType::Inner;
}

}  // namespace

ENGINE_ENUM(CarAIType, Clever, Normal, Stupid, Jiaoshigun, Tutorial);

void CarAIAgent::UpdateAgent() {
    TurnTrack* turn = target.CurrentTrack;
    if (!turn) return;
    const Vec3 position = target.GetTransform().Position();

    if (target.CurrentState == BaseCar::CarState::MoveForward && turn->CanRealDrift(position)) {
        const auto entry = Judge(*turn, position, target.PredictNextPos());
        if (!entry) return;
        // Set before the offset is drawn, which depends on it.
        carTurnType = *entry;
        targetAngle = turn->EndAngle + DrawLetGoOffset();
        target.AttachToTrack(*turn);
        target.ChangeMoveToRound();
    } else if (target.CurrentState == BaseCar::CarState::MoveRound &&
               turn->GetAngle(position) >= targetAngle) {
        target.DetachFromTrack();
        target.ChangeRoundToMove();
    }
}

float CarAIAgent::DrawLetGoOffset() const {
    const auto [low, high] = brainParam[static_cast<int>(carAIType)];
    // An entry on the circle gets a fixed miss, the smaller size of the two bounds: 3 degrees for
    // Normal, 5 for Stupid.
    if (carTurnType == CarTurnType::Center) return std::min(std::abs(low), std::abs(high));
    const float offset = Random::Shared().Range(low, high);
    // The sign follows the side of the entry: Normal lets go 3 to 7.5 degrees late from outside,
    // and as much early from inside.
    return carTurnType == CarTurnType::Outer ? offset : -offset;
}

}  // namespace GameElement
