#pragma once

#include <cstdint>

namespace engine {

class Clock;

/// The time of the running game, in seconds unless a name says otherwise.
class Time {
public:
    /// The step of the physics, in game time.
    static constexpr float kFixedStep = 0.02f;

    /// A frame longer than this advances the game by only this much.
    static constexpr float kLongestFrame = 0.1f;

    /// Game time of this frame, and its sum over all frames: clamped, then scaled.
    static float Delta();
    static double Now();

    /// The same, neither clamped nor scaled. Time spent paused is not in it.
    static float UnscaledDelta();
    static double UnscaledNow();

    /// Time since the start, paused or not. Unlike the above it moves within a frame.
    static double Real();

    /// Real time that stands still while the application is paused.
    static double Stopwatch();

    /// Milliseconds since 1970 UTC.
    static int64_t WallClockMs();

    /// 1 during the first frame.
    static int64_t FrameCount();

    /// Game seconds for each real second; negative values count as 0. Holds from the next frame.
    static float Scale();
    static void SetScale(float scale);

    // For the host.

    /// Starts time at zero on `clock`, which must outlive the engine's statics.
    static void Start(const Clock& clock);
    static void BeginFrame();
    static void SetPaused(bool paused);

    /// Between these two, during a pause, time seems to run on at normal speed: for whatever stands
    /// in front of the application. None of it is left afterwards.
    static void BeginFrontFrame();
    static void EndFrontFrame();
};

}  // namespace engine
