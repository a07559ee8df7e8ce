#pragma once

#include <memory>
#include <vector>

#include "engine/audio/recording.h"

namespace engine {

/// What makes sound audible. The game never asks it anything, so a run is the same on every
/// device. This base class is the silent device.
class AudioDevice {
public:
    /// Names one playing of a recording. A voice that has ended, and kNoVoice, are ignored.
    using Voice = uint32_t;
    static constexpr Voice kNoVoice = 0;

    struct Mix {
        float gain = 1;
        float pitch = 1;
        float pan = 0;  ///< From -1 (left) to 1.
        bool loop = false;
        int priority = 128;  ///< When voices run out, the highest number gives way.

        bool operator==(const Mix&) const = default;
    };

    /// The machine's speakers, or the silent device when it has none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();

    /// A device that appends what would be heard to `heard`, the same on every run.
    static std::unique_ptr<AudioDevice> OpenLoopback(std::vector<SoundFrame>& heard);

    virtual ~AudioDevice() = default;

    virtual Voice Start(const std::shared_ptr<const Recording>&, double /*fromSeconds*/,
                        const Mix&) {
        return kNoVoice;
    }
    virtual void Adjust(Voice, const Mix&) {}

    /// Fades out in a moment, so as not to click.
    virtual void Stop(Voice) {}

    /// Once a frame, with the real time that has passed.
    virtual void Advance(double /*seconds*/) {}

    /// Holds every voice while the application is paused.
    virtual void SetPaused(bool) {}
};

}  // namespace engine
