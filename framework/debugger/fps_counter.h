#pragma once

namespace Bastrel {

/// Frames for each second of real time, worked out anew every interval.
class FpsCounter {
public:
    explicit FpsCounter(float updateInterval) { SetUpdateInterval(updateInterval); }

    float UpdateInterval() const { return _tickInterval; }

    /// Resets the counter. Logs an error, and changes nothing, unless it is above 0.
    void SetUpdateInterval(float seconds);

    float CurrentFps() const { return _currentFps; }
    void Tick(float elapseSeconds, float realElapseSeconds);
    void Reset();

private:
    float _tickInterval = 0;
    int _frames = 0;
    float _accumulator = 0;
    float _timeLeft = 0;
    float _currentFps = 0;
};

}  // namespace Bastrel
