/*
 * Maps a share of the time to a share of the way. Eased settles both ends before it picks a
 * formula, and several `Out` shapes are their `In` shape turned round, as 1 - f(1 - t).
 */
#include "engine/animation/ease.h"

#include "engine/base/describe.h"

namespace engine {
namespace {

float Cubed(float t) { return t * t * t; }

// Falls to about -0.1 near t = 0.42 before it rises to 1; OutBack turns that into a peak of about
// 1.1.
float WindUp(float t) {
    constexpr float kTenthOver = 1.70158f;
    return t * t * ((kTenthOver + 1) * t - kTenthOver);
}

/// A fall and three bounces, each half as long as the one before.
float Bounce(float t) {
    const float time = t * 2.75f;
    // An arc is 1 at both ends and lowest in its middle, at 0.75 for a half length of 0.5. The
    // fall is the second half of the first arc.
    const auto arc = [time](float middle, float halfLength) {
        return 1 - halfLength * halfLength + (time - middle) * (time - middle);
    };
    if (time < 1) return arc(0, 1);
    if (time < 2) return arc(1.5f, 0.5f);
    return time < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

}  // namespace

ENGINE_ENUM(Ease, Linear, Hold, InSine, OutSine, InOutSine, InQuad, OutQuad, InCubic, OutCubic,
            InOutCubic, InBack, OutBack, OutElastic, OutBounce);

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::Hold: return 0;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InCubic: return Cubed(t);
        case Ease::OutCubic: return 1 - Cubed(1 - t);
        case Ease::InOutCubic: return t < 0.5f ? 4 * Cubed(t) : 1 - 4 * Cubed(1 - t);
        case Ease::InBack: return WindUp(t);
        case Ease::OutBack: return 1 - WindUp(1 - t);
        // At t = 1 this would give about 1.0005; the early return makes it exactly 1.
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * kPi / 0.15f);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace engine
