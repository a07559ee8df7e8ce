/*
 * Works out places on the road, along a single piece and from one piece on to the next.
 */
#include "tools/content/tracks/course.h"

using namespace engine;

namespace content::tracks {

ENGINE_TYPE(PieceShape, void, use, behind, leadIn, turn, radius, leadOut, height);
ENGINE_TYPE(Stage, void, track, turns, straight, quarter, half, circle);
ENGINE_TYPE(Course, void, width, thickness, pieces, seed, wholeTracks, stages);

Spot Spot::Then(const Spot& local) const {
    return {position + AroundAxis(heading, kUp) * local.position, heading + local.heading};
}

Spot PieceShape::At(float distance) const {
    const float onArc = std::clamp(distance - leadIn, 0.0f, ArcLength());
    const float heading = turn == 0 ? 0 : turn * (onArc / ArcLength());
    const Quat turned = AroundAxis(heading, kUp);
    const Vec3 fromCenter = Vec3(0, 0, leadIn) - Center();
    // Before the arc the last term is negative, past it the way left over, both along the heading
    // there: with leadIn 5, an arc of 10 and distance 20, onArc is 10 and 5 remain.
    const Vec3 position = Center() + turned * (fromCenter + kForward * (distance - leadIn - onArc));
    return {position + kUp * height.At(distance), heading};
}

}  // namespace content::tracks
