/*
 * Draws the next piece by weight, after working out how far the road has turned from its main
 * direction.
 */
#include "game/legacy/track/piece_chooser.h"

#include "framework/core/log.h"

using namespace engine;

namespace GameElement {

std::optional<Piece> PieceChooser::GetNextTrack(Vec3 createDir, Vec3 targetDir, bool afterTurn,
                                                Random& random) const {
    if (afterTurn) return kStraight;

    const int drawn = random.Next(10'000);
    const float toMain =
        std::atan2(glm::cross(targetDir, createDir).y, glm::dot(targetDir, createDir));
    const long delta = std::lround(Degrees(toMain) + 360) % 360;
    if (delta != 0 && delta != 90 && delta != 270) {
        Bastrel::Log::Error("DeltaAngle{0}", delta);
        return {};
    }

    // With the default weights, a road turned aside draws lots 0 to 99: up to 10 is a straight, up
    // to 60 a quarter, up to 95 a half, the rest a circle. Straight ahead, halves weigh nothing,
    // since one would lead backwards, and the lots stop at 64.
    const int quarters = StraightPercent + QuarCirclePercent;
    const int halves = quarters + (delta == 0 ? 0 : HalfCirclePercent);
    const int lot = drawn % std::max(halves + BridgeCirclePercent, 1);
    if (lot <= StraightPercent) return kStraight;

    const Piece left = lot <= quarters ? kQuarterLeft : lot <= halves ? kHalfLeft : kCircleLeft;
    const bool toRight = delta == 0 ? lot % 2 == 1 : delta == 90;
    // Adding one relies on each right turn following its left one in Piece.
    return static_cast<Piece>(left + toRight);
}

}  // namespace GameElement
