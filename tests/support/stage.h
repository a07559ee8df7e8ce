#pragma once

#include <cmath>

#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "tests/support/log_watch.h"
#include "tests/support/temp_dir.h"

/// A host on the virtual clock, with a data folder of its own and no scene loaded yet.
class Stage {
public:
    explicit Stage(
        std::string assetDir = engine::DefaultAssetDir(), int frameRate = 60,
        std::unique_ptr<engine::AudioDevice> audio = std::make_unique<engine::AudioDevice>())
        : host({.dataDir = dataDir.Path(), .assetDir = std::move(assetDir)},
               {.clock = std::make_unique<engine::VirtualClock>(frameRate),
                .audio = std::move(audio)}),
          m_FrameRate(frameRate) {}

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) host.Frame();
    }
    void Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds * m_FrameRate))); }

    /// Runs frames until `done` holds; false when it still does not after `seconds`.
    template <class Condition>
    [[nodiscard]] bool WaitUntil(Condition done, double seconds = 10) {
        for (double left = seconds * m_FrameRate; left > 0 && !done(); --left) host.Frame();
        return done();
    }

    engine::VirtualClock& Clock() const {
        return static_cast<engine::VirtualClock&>(*host.GetDevices().clock);
    }

    LogWatch log;
    TempDir dataDir;
    engine::Host host;

private:
    int m_FrameRate;
};
