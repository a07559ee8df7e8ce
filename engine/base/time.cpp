/*
 * Derives real time, a stopwatch that leaves out pauses, and clamped and scaled game time from one
 * Clock. Start picks the clock, BeginFrame fixes the values for a frame, and SetPaused holds the
 * stopwatch. Front frames lay a temporary lead over Now and UnscaledNow without touching the sums
 * beneath.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <optional>

#include "engine/base/clock.h"
#include "engine/base/statics.h"

namespace engine {
namespace {

struct State {
    VirtualClock standstill;  ///< Answers while there is no host.
    // Points into this same object, so a copied State would go on reading the original's clock.
    const Clock* clock = &standstill;
    double start = 0;
    double timePaused = 0;
    std::optional<double> pausedSince;
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    int64_t frameCount = 0;

    double lastFrontFrame = 0;  ///< In real time.
    double frontSeconds = 0;    ///< The sum of this pause's front frames.
    double lead = 0;            ///< The same during a front frame, else 0.
};

State& state = EngineStatic<State>();

}  // namespace

float Time::Delta() { return state.delta; }
double Time::Now() { return state.now + state.lead; }
float Time::UnscaledDelta() { return state.unscaledDelta; }
double Time::UnscaledNow() { return state.unscaledNow + state.lead; }
double Time::Real() { return state.clock->Seconds() - state.start; }
// During a pause its first moment stands in for the present: paused at 10 after 3 seconds of
// earlier pauses, this stays at 7.
double Time::Stopwatch() { return state.pausedSince.value_or(Real()) - state.timePaused; }
int64_t Time::WallClockMs() { return state.clock->WallMs(); }
int64_t Time::FrameCount() { return state.frameCount; }
float Time::Scale() { return state.scale; }
void Time::SetScale(float scale) { state.scale = std::max(scale, 0.0f); }

void Time::Start(const Clock& clock) {
    state.clock = &clock;
    state.start = clock.Seconds();
}

void Time::BeginFrame() {
    const double stopwatch = Stopwatch();
    // unscaledNow still holds the previous frame's stopwatch, so it must be read before it is
    // replaced. A frame of 0.5 seconds at scale 2 gives an unscaled delta of 0.5 and a delta of
    // 0.2.
    const double elapsed = stopwatch - state.unscaledNow;
    const double scaled = std::min<double>(elapsed, kLongestFrame) * state.scale;
    state.unscaledNow = stopwatch;
    state.unscaledDelta = static_cast<float>(elapsed);
    state.now += scaled;
    state.delta = static_cast<float>(scaled);
    ++state.frameCount;
}

void Time::BeginFrontFrame() {
    const double real = Real();
    const double elapsed = std::min<double>(real - state.lastFrontFrame, kLongestFrame);
    state.lastFrontFrame = real;
    state.delta = state.unscaledDelta = static_cast<float>(elapsed);
    // The lead is the whole sum so far, not just this step, so time moves on from one front frame
    // to the next.
    state.lead = state.frontSeconds += elapsed;
}

void Time::EndFrontFrame() { state.lead = 0; }

void Time::SetPaused(bool paused) {
    // A repeated call must change nothing: a second pause would move pausedSince forward and count
    // the time before it as running.
    if (paused == state.pausedSince.has_value()) return;
    if (paused) {
        // The first front frame measures its step from the start of the pause.
        state.pausedSince = state.lastFrontFrame = Real();
        state.frontSeconds = 0;
    } else {
        state.timePaused += Real() - *state.pausedSince;
        state.pausedSince.reset();
    }
}

}  // namespace engine
