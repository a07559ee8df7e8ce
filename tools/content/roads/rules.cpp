/*
 * Names the fields of the rules' types for the engine, and works out how hard a level is from the
 * stages listed around it.
 */
#include "tools/content/roads/rules.h"

#include "engine/base/describe.h"

namespace content::roads {

ENGINE_TYPE(Stage, void, level, speed, seconds, width, pace, diamonds, pickups, jumps);
ENGINE_TYPE(Look, void, level, color, weather, length);
ENGINE_TYPE(Pickup, void, name, type, value, leastLength);
ENGINE_TYPE(Tiles, void, plain, ramp, gap, landing, gate, ornaments);
ENGINE_TYPE(Jump, void, runUp, ramp, gap, runOut, pickup);
ENGINE_TYPE(Rules, void, seed, stages, looks, tiles, ornamented, jump, pickups, regions);

Stage Rules::At(int level) const {
    // Finds the first stage above `level`, so a level with a stage of its own gets that one
    // unblended. Levels beyond either end take the nearest stage.
    const auto next = std::ranges::upper_bound(stages, level, {}, &Stage::level);
    if (next == stages.begin() || next == stages.end())
        return next == stages.begin() ? stages.front() : stages.back();
    const Stage &a = next[-1], &b = *next;
    // Sorted stages give a.level <= level < b.level, so the divisor is above 0. Level 4 between
    // stages 1 and 11 gets 0.3.
    const float share = static_cast<float>(level - a.level) / static_cast<float>(b.level - a.level);
    const auto blend = [&](auto Stage::*field) { return engine::Lerp(a.*field, b.*field, share); };
    return {level,
            blend(&Stage::speed),
            blend(&Stage::seconds),
            blend(&Stage::width),
            blend(&Stage::pace),
            blend(&Stage::diamonds),
            blend(&Stage::pickups),
            blend(&Stage::jumps)};
}

}  // namespace content::roads
