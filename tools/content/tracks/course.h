#pragma once

#include "engine/animation/curve.h"

// What a .course.yaml says: the pieces of the level-scene race, and the rules for its tracks.

namespace content::tracks {

/// A place on the middle of the road.
struct Spot {
    engine::Vec3 position{};
    float heading = 0;  ///< Degrees to the right of +Z.

    engine::Vec3 Right() const { return engine::AroundAxis(heading, engine::kUp) * engine::kRight; }
    /// Where `local` is, when it is measured from this spot.
    Spot Then(const Spot& local) const;
};

/// A straight, an arc and another straight, from the origin along +Z.
struct PieceShape {
    static void Describe(engine::TypeBuilder<PieceShape>& type);

    float ArcLength() const { return engine::Radians(std::abs(turn)) * radius; }
    float Length() const { return leadIn + ArcLength() + leadOut; }
    /// Before its beginning and past its end, the road runs straight on.
    Spot At(float distance) const;
    /// Of the arc.
    engine::Vec3 Center() const { return {std::copysign(radius, turn), 0, leadIn}; }

    std::string use;   ///< The part that dresses it up as a template.
    float behind = 0;  ///< Road before the origin.
    float leadIn = 0;
    float turn = 0;  ///< Degrees to the right.
    float radius = 0;
    float leadOut = 0;
    engine::Curve height;  ///< By the distance driven.
};

/// The rules for one track. Those between two stages blend them.
struct Stage {
    static void Describe(engine::TypeBuilder<Stage>& type);

    int track = 0;  ///< From 1.
    float turns = 0;
    float straight = 0, quarter = 0, half = 0, circle = 0;  ///< The weights of the pieces.
};

struct Course {
    static void Describe(engine::TypeBuilder<Course>& type);

    float width = 0;
    float thickness = 0;
    std::vector<PieceShape> pieces;  ///< In the order of GameElement::Piece.

    int seed = 0;
    /// The first tracks, which are also made as whole templates: the pieces between their start and
    /// their finish. The very first gets the tutorial's hints.
    std::vector<std::vector<std::string>> wholeTracks;
    std::vector<Stage> stages;
};

}  // namespace content::tracks
