#pragma once

// What a .roads.yaml holds. Lengths are world units; a pair is a range, or forward and right.

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/type.h"

namespace content::roads {

/// How hard the road of one level is.
struct Stage {
    static void Describe(engine::TypeBuilder<Stage>& type);

    int level = 0;
    float speed = 0;
    float seconds = 0;  ///< From start to finish.
    engine::Vec2 width{};
    engine::Vec2 pace{};  ///< Seconds from turn to turn.
    float diamonds = 0;   ///< For a win.
    float pickups = 0;    ///< The share of the straights that have some,
    float jumps = 0;      ///< and a jump.
};

/// A sky and a weather, of levels or of an endless region.
struct Look {
    static void Describe(engine::TypeBuilder<Look>& type);

    int level = 0;
    int color = 0;
    int weather = 0;
    int length = 0;  ///< Of a region.
};

struct Pickup {
    static void Describe(engine::TypeBuilder<Pickup>& type);

    std::string name;  ///< Of its template.
    int type = 0;      ///< 0 for coins, 1 for diamonds.
    int value = 0;
    int leastLength = 0;  ///< Of a straight that has room for it.
};

struct Tiles {
    static void Describe(engine::TypeBuilder<Tiles>& type);

    engine::Vec2 plain{}, ramp{}, gap{}, landing{}, gate{};
    std::vector<engine::Vec2> ornaments;
};

/// The lengths of its parts; the landing tile comes between the last two.
struct Jump {
    static void Describe(engine::TypeBuilder<Jump>& type);

    int runUp = 0, ramp = 0, gap = 0, runOut = 0;
    Pickup pickup;
};

struct Rules {
    static void Describe(engine::TypeBuilder<Rules>& type);

    /// Blended from the two stages around that level.
    Stage At(int level) const;

    int seed = 0;
    std::vector<Stage> stages;  ///< In rising order; the last is the last level.
    std::vector<Look> looks;
    Tiles tiles;
    float ornamented = 0;  ///< The share of the straights that begin with an ornament.
    Jump jump;
    std::vector<Pickup> pickups;
    std::vector<Look> regions;
};

}  // namespace content::roads
