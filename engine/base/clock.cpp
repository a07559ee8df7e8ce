/*
 * Tells the time either from the machine or from a count of frames. WaitForFrame paces the first
 * and advances the second, which sleeps only when m_RealStart ties it to the machine.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

using Duration = std::chrono::duration<double>;

double SteadySeconds() {
    return Duration(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Far beyond any date, and far enough inside int64_t that two of them add up.
constexpr int64_t kFarthestMs = 100'000'000'000'000'000;

int64_t Clamped(int64_t milliseconds) {
    return std::clamp(milliseconds, -kFarthestMs, kFarthestMs);
}

int64_t Milliseconds(double seconds) {
    constexpr double kFarthest = kFarthestMs;
    // Clamped first, because llround has no defined result beyond its range.
    return std::llround(std::clamp(seconds * 1000, -kFarthest, kFarthest));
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
    // At 50 frames a second, a frame due at 1.00 and done at 1.01 makes the next due at 1.02; done
    // at 1.10, it is due at once.
    const double now = Seconds();
    // A late frame moves the schedule; the frames after it do not hurry to catch up.
    m_FrameDue = std::max(m_FrameDue + 1.0 / frameRate, now);
    std::this_thread::sleep_for(Duration(m_FrameDue - now));
}

std::unique_ptr<VirtualClock> VirtualClock::KeptToRealTime(int frameRate) {
    auto clock = std::make_unique<VirtualClock>(frameRate, RealClock().WallMs());
    clock->m_RealStart = SteadySeconds();
    return clock;
}

void VirtualClock::WaitForFrame(int) {
    // Counted before waiting, so the wait lasts until the machine reaches the new frame's time.
    ++m_Frames;
    AwaitRealTime();
}

void VirtualClock::Skip(double seconds) {
    m_Skipped += seconds;
    AwaitRealTime();
}

void VirtualClock::AwaitRealTime() const {
    if (!m_RealStart) return;
    // In short sleeps, so that the longest skip cannot overflow one.
    constexpr double kLongestSleep = 1;
    // The lead is measured anew after each sleep, so inexact sleeps do not add up.
    for (double ahead; (ahead = *m_RealStart + Seconds() - SteadySeconds()) > 0;)
        std::this_thread::sleep_for(Duration(std::min(ahead, kLongestSleep)));
}

double VirtualClock::Seconds() const {
    // Dividing the count avoids the drift of summed steps: 90 frames at 60 make exactly 1.5 s.
    return static_cast<double>(m_Frames) / m_FrameRate + m_Skipped;
}

int64_t VirtualClock::WallMs() const {
    // The start may be any int64_t, so it is clamped before the sum.
    return Clamped(Clamped(m_WallStartMs) + Milliseconds(Seconds()));
}

void VirtualClock::ShiftWall(double seconds) {
    if (m_RealStart) throw std::logic_error("A clock kept to real time has the machine's date.");
    m_WallStartMs = Clamped(Clamped(m_WallStartMs) + Milliseconds(seconds));
}

}  // namespace engine
