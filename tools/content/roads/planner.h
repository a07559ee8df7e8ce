#pragma once

#include "engine/base/random.h"
#include "tools/content/roads/rules.h"

namespace content::roads {

/// The road from one turn to the next, with the corner at its end: a row of "gridgroup".
struct Straight {
    struct Tile {
        int kind = 0;
        int length = 0;
    };

    int Length() const;

    bool right = false;
    int width = 0;
    std::vector<Tile> tiles;
    const Pickup* pickup = nullptr;
};

/// Makes up roads as hard as one stage, the same ones for the same seed.
class Planner {
public:
    Planner(const Rules& rules, const Stage& stage, uint64_t seed)
        : m_Rules(rules), m_Stage(stage), m_Chance(seed) {}

    /// From the start to the finish, which it reaches running forward.
    std::vector<Straight> Road();

    /// The first straight, on which the car stands.
    Straight Start() const;

    /// One that suits any neighbours.
    Straight Any(bool right);

private:
    int DrawWidth();
    int DrawLength();
    bool Happens(float share) { return m_Chance.NextDouble() < share; }

    /// Dressed by chance, and longer than `length` if it gets a jump.
    Straight Dressed(bool right, int width, int length, bool mayJump);
    Straight JumpOver(bool right, int width);

    const Rules& m_Rules;
    Stage m_Stage;
    engine::Random m_Chance;
};

}  // namespace content::roads
