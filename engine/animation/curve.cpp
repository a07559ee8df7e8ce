/*
 * Evaluates a curve as a cubic between neighbouring keys, and converts it from and to rows of
 * numbers.
 */
#include "engine/animation/curve.h"

namespace engine {

float Curve::At(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& last = next[-1];
    const float span = next->time - last.time;
    // The blend alone is flat at both keys. The second term is 0 at both and adds only the slopes,
    // scaled by `span` because `t` runs from 0 to 1.
    const float t = (time - last.time) / span;
    return Lerp(last.value, next->value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * ((1 - t) * last.slopeOut - t * next->slopeIn);
}

void Codec<Curve>::Read(Curve& into, const Value& value, ReadContext& context) {
    std::vector<std::vector<float>> rows;
    ReadValue(rows, value, context);
    into.keys.clear();
    for (std::vector<float>& row : rows) {
        // A pair gets zero slopes: [1, 5] becomes [1, 5, 0, 0].
        if (row.size() == 2) row.resize(4);
        if (row.size() != 4 || (!into.keys.empty() && row[0] <= into.keys.back().time))
            return context.Fail(value, "A curve's keys have 2 or 4 numbers, and rising times.");
        into.keys.push_back({row[0], row[1], row[2], row[3]});
    }
}

Value Codec<Curve>::Write(const Curve& from) {
    Value::List rows;
    for (const Curve::Key& key : from.keys)
        rows.push_back(WriteValue(Vec4(key.time, key.value, key.slopeIn, key.slopeOut)));
    return rows;
}

}  // namespace engine
