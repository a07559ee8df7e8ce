/*
 * Lays out a road as straights that run right and forward by turns. Road() opens with Start(),
 * spends the distance that is left on straights from Dressed(), and closes with a plain forward
 * one. Chance comes from m_Chance alone, so a draw added, dropped or moved changes what follows it
 * for the same seed. The straights point at pickups inside the Rules, which must outlive them.
 */
#include "tools/content/roads/planner.h"

#include "game/data/game_define.h"

namespace content::roads {
namespace {

constexpr int kOrnamentLength = 6;  ///< As they are modelled.
constexpr int kStartLength = static_cast<int>(-GameDefine::OriginLength);
constexpr int kCarToGate = 2;
constexpr float kSecondsToFirstTurn = 1.9f;
constexpr float kSecondsOfLastStraight = 1.2f;
constexpr int kMostRepeats = 3;

int Whole(float value) { return static_cast<int>(std::lround(value)); }

Straight::Tile TileOf(engine::Vec2 kinds, bool right, int length) {
    return {Whole(kinds[right]), length};
}

}  // namespace

int Straight::Length() const {
    int length = 0;
    for (const Tile& tile : tiles) length += tile.length;
    return length;
}

std::vector<Straight> Planner::Road() {
    std::vector<Straight> road{Start()};
    const int lastLength = Whole(m_Stage.speed * kSecondsOfLastStraight);
    // kStartLength cancels against the same length inside Start(), so it takes nothing from the
    // drive. Speed 10 for 30 seconds with a widest road of 6 leaves 300 - 22 - 12 = 266.
    int left =
        Whole(m_Stage.speed * m_Stage.seconds) + kStartLength - road[0].Length() - lastLength;

    // A pair of straights comes up to three times over, which gives the finger a rhythm to find.
    int width = 0, repeats = 0, lengths[2] = {};
    // Ends only after a right straight, because the closing one runs forward. The last straights
    // may therefore overshoot `left`, and even a `left` below 0 yields one right straight.
    for (bool right = true, jumped = true; left > 0 || right; right = !right) {
        // A draw of 2 uses the pair three times; only right straights count down.
        if (right && repeats-- == 0) {
            repeats = m_Chance.Next(kMostRepeats);
            width = DrawWidth();
            for (int& length : lengths) length = DrawLength();
        }
        road.push_back(Dressed(right, width, lengths[right], /*mayJump=*/!jumped));
        // Without a jump a straight has exactly the drawn length, so a longer one has jumped.
        jumped = road.back().Length() > lengths[right];
        left -= road.back().Length();
    }
    road.push_back({false, width, {TileOf(m_Rules.tiles.plain, false, lastLength)}});
    return road;
}

Straight Planner::Start() const {
    const int width = Whole(m_Stage.width.y);
    const int runUp = Whole(m_Stage.speed * kSecondsToFirstTurn) + width / 2;
    const Tiles& tiles = m_Rules.tiles;
    return {false,
            width,
            {TileOf(tiles.plain, false, kStartLength + kCarToGate),
             TileOf(tiles.gate, false, kOrnamentLength),
             TileOf(tiles.plain, false, runUp - kCarToGate - kOrnamentLength)}};
}

Straight Planner::Any(bool right) {
    const int width = DrawWidth();
    return Dressed(right, width, DrawLength(), /*mayJump=*/true);
}

int Planner::DrawWidth() { return Whole(m_Chance.Range(m_Stage.width.x, m_Stage.width.y)); }

int Planner::DrawLength() {
    return Whole(m_Stage.speed * m_Chance.Range(m_Stage.pace.x, m_Stage.pace.y));
}

Straight Planner::Dressed(bool right, int width, int length, bool mayJump) {
    if (mayJump && Happens(m_Stage.jumps)) return JumpOver(right, width);

    Straight straight{right, width, {}};
    const auto& ornaments = m_Rules.tiles.ornaments;
    // The corner, as long as the next straight is wide, must lie within the last tile.
    const int longestCorner = Whole(m_Stage.width.y) + 1;
    // A widest road of 6 asks for at least 13 here, which leaves 7 for the plain tile.
    if (length >= kOrnamentLength + longestCorner && Happens(m_Rules.ornamented)) {
        const engine::Vec2 kinds = ornaments[m_Chance.Next(static_cast<int>(ornaments.size()))];
        straight.tiles.push_back(TileOf(kinds, right, kOrnamentLength));
    }
    straight.tiles.push_back(TileOf(m_Rules.tiles.plain, right, length - straight.Length()));

    // Drawn before it is known to be wanted; one that needs a longer straight is dropped, not
    // replaced.
    const Pickup& pickup = m_Rules.pickups[m_Chance.Next(static_cast<int>(m_Rules.pickups.size()))];
    if (Happens(m_Stage.pickups) && length >= pickup.leastLength) straight.pickup = &pickup;
    return straight;
}

Straight Planner::JumpOver(bool right, int width) {
    const Tiles& tiles = m_Rules.tiles;
    const Jump& jump = m_Rules.jump;
    return {right,
            width,
            {TileOf(tiles.plain, right, jump.runUp), TileOf(tiles.ramp, right, jump.ramp),
             TileOf(tiles.gap, right, jump.gap), TileOf(tiles.landing, right, kOrnamentLength),
             TileOf(tiles.plain, right, jump.runOut)},
            &jump.pickup};
}

}  // namespace content::roads
