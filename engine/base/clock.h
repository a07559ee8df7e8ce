#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

/// The source of all time in a run. Only the host holds one; everyone else asks Time.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made. Never goes back.
    virtual double Seconds() const = 0;

    /// Milliseconds since 1970 UTC. May jump either way.
    virtual int64_t WallMs() const = 0;

    /// Returns when the next frame is due. A `frameRate` of 0 or less sets no limit.
    virtual void WaitForFrame(int frameRate) = 0;
};

/// The machine's time.
class RealClock final : public Clock {
public:
    RealClock();
    double Seconds() const override;
    int64_t WallMs() const override;
    void WaitForFrame(int frameRate) override;

private:
    double m_Start;
    double m_FrameDue = 0;
};

/// Time that moves only from frame to frame, by a fixed step. It never sleeps, unless it keeps to
/// real time.
class VirtualClock final : public Clock {
public:
    static constexpr int64_t kDefaultWallMs = 1'781'524'800'000;  ///< 15 June 2026, noon UTC.

    /// Runs at its own `frameRate`, whatever the game asks for.
    explicit VirtualClock(int frameRate = 60, int64_t wallMs = kDefaultWallMs)
        : m_FrameRate(frameRate), m_WallStartMs(wallMs) {}

    /// Starts at the machine's time of day and keeps to it: a frame or a skip that would run ahead
    /// waits for the machine. So it never reads later than the machine's clock, and falls behind
    /// only while frames take longer than their step.
    static std::unique_ptr<VirtualClock> KeptToRealTime(int frameRate = 60);

    double Seconds() const override;
    int64_t WallMs() const override;
    void WaitForFrame(int) override;

    /// Lets time pass without frames. Kept to real time, it waits as long.
    void Skip(double seconds);

    /// Moves only the wall clock, as a player who sets the date does. Throws std::logic_error when
    /// kept to real time, whose date is the machine's.
    void ShiftWall(double seconds);

    bool IsKeptToRealTime() const { return m_RealStart.has_value(); }

private:
    void AwaitRealTime() const;

    int m_FrameRate;
    int64_t m_WallStartMs;
    std::optional<double> m_RealStart;  ///< Steady seconds when kept to real time.
    // Any thread may ask for the seconds.
    std::atomic<int64_t> m_Frames = 0;
    std::atomic<double> m_Skipped = 0;
};

}  // namespace engine
