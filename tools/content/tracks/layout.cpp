/*
 * Plans tracks by trial: piece lists are drawn at random under the rules of a stage until one
 * keeps clear of itself. PlanTrack blends the stage for the track's number, seeds the generator
 * and has CrossesItself judge what DrawTrack returns. LayOut chains the pieces into spots, from
 * which the crossing test sets out its probes.
 */
#include "tools/content/tracks/layout.h"

using namespace engine;
using namespace GameElement;

namespace content::tracks {
namespace {

constexpr int kAttempts = 2000;
constexpr float kProbeStep = 3;
constexpr float kLeastGap = 2.5f;  ///< Between the edges of two stretches.
constexpr float kFinishArea = 30;  ///< The side of the square past the finish piece's road.
constexpr int kLongestStraight = 3;

// Needs at least one stage, and stages sorted by track for lower_bound. Numbers before the first
// or after the last take that stage unblended.
Stage StageAt(const std::vector<Stage>& stages, int number) {
    const auto next = std::ranges::lower_bound(stages, number, {}, &Stage::track);
    if (next == stages.begin()) return *next;
    if (next == stages.end()) return stages.back();
    const Stage& last = next[-1];
    // With stages at tracks 1 and 11, number 4 gives 3 / 10 = 0.3, so turns of 2 and 12 blend to
    // 5.
    const float share = static_cast<float>(number - last.track) / (next->track - last.track);
    Stage blend{.track = number};
    for (const auto field :
         {&Stage::turns, &Stage::straight, &Stage::quarter, &Stage::half, &Stage::circle})
        blend.*field = Lerp(last.*field, (*next).*field, share);
    return blend;
}

Track DrawTrack(const Course& course, const Stage& stage, Random& random) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const PieceChooser chooser{whole(stage.straight), whole(stage.quarter), whole(stage.half),
                               whole(stage.circle)};
    Track track{kStart};
    // The sum of the turns so far. The loop goes on until the road also faces forward again, so a
    // track can have more turns than its stage asks for.
    float heading = 0;
    int straights = 0;
    // It ends heading up the screen, so that the finish comes into view early.
    for (int turns = 0; turns < whole(stage.turns) || SignedAngle(heading) != 0;) {
        const Vec3 direction = AroundAxis(heading, kUp) * kForward;
        const Piece piece =
            chooser.GetNextTrack(kForward, direction, track.back() < kStraight, random).value();
        straights = piece == kStraight ? straights + 1 : 0;
        // A fourth straight in a row is dropped and another piece drawn. The count stays up until
        // that is a turn.
        if (straights > kLongestStraight) continue;
        track.push_back(piece);
        heading += course.pieces[piece].turn;
        turns += piece != kStraight;
    }
    track.insert(track.end(), {kStraight, kFinish});
    return track;
}

}  // namespace

std::vector<Spot> LayOut(const Course& course, const Track& track) {
    std::vector<Spot> spots(1);
    for (const Piece piece : track) {
        const PieceShape& shape = course.pieces[piece];
        spots.push_back(spots.back().Then(shape.At(shape.Length())));
    }
    return spots;
}

bool CrossesItself(const Course& course, const Track& track) {
    struct Probe {
        Vec2 point;
        size_t piece;
    };
    const std::vector<Spot> spots = LayOut(course, track);
    std::vector<Probe> probes;
    for (size_t i = 0; i < track.size(); ++i) {
        const PieceShape& shape = course.pieces[track[i]];
        const float end = shape.Length() + (track[i] == kFinish ? kFinishArea : 0);
        for (float along = -shape.behind; along <= end; along += kProbeStep) {
            const Vec3 point = spots[i].Then(shape.At(along)).position;
            const bool inFinishArea = along > shape.Length() + course.width;
            const float reach = inFinishArea ? kFinishArea / 2 : course.width / 2;
            const Probe probe{{point.x, point.z}, i};
            // The piece itself and the one before it are left out, as they touch this probe's
            // road. Heights are ignored. On a road 8 wide, centres must be 4 + 2.5 + 4 = 10.5
            // apart, and 15 + 2.5 + 4 = 21.5 in the finish area.
            const auto isInTheWay = [&](const Probe& other) {
                return other.piece + 1 < i && glm::distance(other.point, probe.point) <
                                                  reach + kLeastGap + course.width / 2;
            };
            if (std::ranges::any_of(probes, isInTheWay)) return true;
            probes.push_back(probe);
        }
    }
    return false;
}

std::optional<Track> PlanTrack(const Course& course, int number) {
    const Stage stage = StageAt(course.stages, number);
    // For a given course the same number gives the same track: seed 2 and track 5 start from 2005.
    // One generator runs through the attempts, so that each draws anew.
    Random random(Random(course.seed * 1000 + number).NextBits());
    for (int attempt = 0; attempt < kAttempts; ++attempt)
        if (Track track = DrawTrack(course, stage, random); !CrossesItself(course, track))
            return track;
    return {};
}

}  // namespace content::tracks
