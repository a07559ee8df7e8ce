#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace GameElement {

/// In the order of GameRaceData::TrackNames. A turn is named after the side to which it leads.
enum Piece {
    kQuarterLeft,
    kQuarterRight,
    kHalfLeft,
    kHalfRight,
    kCircleLeft,
    kCircleRight,
    kStraight,
    kStart,
    kFinish,
};

/// The rule by which every track is laid: a straight follows each turn, and the road never heads
/// against its main direction. The fields are the weights of the kinds of piece.
struct PieceChooser {
    /// `targetDir` is where the road heads now, and `createDir` its main direction. Unless that is
    /// straight ahead or to one side, it logs an error and gives nothing.
    std::optional<Piece> GetNextTrack(engine::Vec3 createDir, engine::Vec3 targetDir,
                                      bool afterTurn, engine::Random& random) const;

    int StraightPercent = 10;
    int QuarCirclePercent = 50;
    int HalfCirclePercent = 35;
    int BridgeCirclePercent = 5;
};

}  // namespace GameElement
