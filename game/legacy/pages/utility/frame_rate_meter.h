#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Counts frames against real time, and words the result twice a second.
class FrameRateMeter {
public:
    /// Begins a new interval now.
    void Restart();

    /// Call it once a frame. At the end of an interval it gives the time of day, the frame rate and
    /// the milliseconds of a frame, marked up in red, in yellow, or from 30 frames a second on in
    /// `goodColor`.
    std::optional<std::string> CountFrame(std::string_view goodColor);

private:
    double f_UpdateInterval = 0.5;
    double f_LastInterval = 0;
    int i_Frames = 0;
};
