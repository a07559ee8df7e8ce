/*
 * Divides the frames counted since the last Restart by the real time passed, once more than
 * f_UpdateInterval has gone by.
 */
#include "game/legacy/pages/utility/frame_rate_meter.h"

#include <algorithm>

#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/base/time.h"

using namespace engine;

void FrameRateMeter::Restart() {
    f_LastInterval = Time::Real();
    i_Frames = 0;
}

std::optional<std::string> FrameRateMeter::CountFrame(std::string_view goodColor) {
    ++i_Frames;
    const double elapsed = Time::Real() - f_LastInterval;
    if (elapsed <= f_UpdateInterval) return std::nullopt;

    // With 12 frames in 0.6 seconds this gives 20 frames a second, so yellow, and 1000 / 20 = 50
    // milliseconds a frame.
    const double fps = i_Frames / elapsed;
    const std::string_view color = fps < 15 ? "red" : fps < 30 ? "yellow" : goodColor;
    Restart();
    return Format("<color={2}>{3:HH:mm:ss}\nFPS:{0:F2} </color>\n<color={2}>M S:{1:F2}</color>",
                  fps, 1000 / std::max(fps, 0.00001), color, DateTime::Now());
}
