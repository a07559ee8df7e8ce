#include "engine/base/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace engine {
namespace {

using Duration = std::chrono::duration<double>;

double SteadySeconds() {
    return Duration(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

RealClock::RealClock() : m_Start(SteadySeconds()) {}

double RealClock::Seconds() const { return SteadySeconds() - m_Start; }

int64_t RealClock::WallMs() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void RealClock::WaitForFrame(int frameRate) {
    if (frameRate <= 0) return;
    const double now = Seconds();
    // A late frame moves the schedule; the frames after it do not hurry to catch up.
    m_FrameDue = std::max(m_FrameDue + 1.0 / frameRate, now);
    std::this_thread::sleep_for(Duration(m_FrameDue - now));
}

double VirtualClock::Seconds() const {
    return static_cast<double>(m_Frames) / m_FrameRate + m_Skipped;
}

int64_t VirtualClock::WallMs() const { return m_WallStartMs + std::llround(Seconds() * 1000); }

void VirtualClock::ShiftWall(double seconds) { m_WallStartMs += std::llround(seconds * 1000); }

}  // namespace engine
