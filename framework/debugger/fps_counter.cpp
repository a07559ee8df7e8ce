#include "framework/debugger/fps_counter.h"

#include "framework/core/log.h"

namespace Bastrel {

void FpsCounter::SetUpdateInterval(float seconds) {
    if (seconds <= 0) return Log::Error("Update interval is invalid.");
    _tickInterval = seconds;
    Reset();
}

void FpsCounter::Tick(float, float realElapseSeconds) {
    ++_frames;
    _accumulator += realElapseSeconds;
    _timeLeft -= realElapseSeconds;
    if (_timeLeft > 0) return;
    _currentFps = _accumulator > 0 ? static_cast<float>(_frames) / _accumulator : 0;
    _frames = 0;
    _accumulator = 0;
    _timeLeft += _tickInterval;
}

void FpsCounter::Reset() {
    _frames = 0;
    _accumulator = _timeLeft = _currentFps = 0;
}

}  // namespace Bastrel
