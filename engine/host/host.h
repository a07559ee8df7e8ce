#pragma once

#include <memory>

#include "engine/assets/project_settings.h"
#include "engine/audio/audio_device.h"
#include "engine/base/clock.h"
#include "engine/host/application.h"
#include "engine/host/display.h"
#include "engine/scene/node.h"

namespace engine {

/// What a host runs on. The defaults are a virtual clock, no window and no sound.
struct Devices {
    std::unique_ptr<Clock> clock = std::make_unique<VirtualClock>();
    std::unique_ptr<Display> display = std::make_unique<Display>();
    std::unique_ptr<AudioDevice> audio = std::make_unique<AudioDevice>();
};

/// Runs the engine: there is one at a time, and when it ends every static is as it was before.
class Host {
public:
    /// Readies the process: a standard descriptor that it was started without is given /dev/null,
    /// so that no file or connection opened later takes its number and gets what is printed; and
    /// SQLite opens files the save's way. A program calls it first, before it makes the devices;
    /// every host calls it as it starts.
    static void PrepareProcess();

    /// Throws std::runtime_error when the assets are missing, another game has the data folder, or
    /// the saved game cannot be opened now (which leaves it as it is).
    explicit Host(LaunchOptions options, Devices devices = {});

    /// Quits, if that has not happened yet.
    ~Host();

    /// Throws std::logic_error when there is none.
    static Host& Current();

    /// Throws DataError.
    void LoadStartScene();

    /// Runs frames until the game, the window, SIGINT or SIGTERM asks to quit. Throws
    /// std::runtime_error with the reason when the game quits with Fail.
    void Run();

    /// Waits until the next frame is due and runs it. While paused it only polls the display, and
    /// runs whatever stands in front.
    void Frame();

    /// Tells the components, and stops or restarts time. Called between frames. A node in front
    /// keeps the application paused, and waits while it is paused from here.
    void SetPaused(bool paused);
    void PauseBehind(Node& front) { m_Front = &front; }
    bool IsPaused() const { return m_Paused; }

    void RequestQuit() { m_QuitRequested = true; }
    bool IsQuitRequested() const { return m_QuitRequested; }
    /// Quits for a fault that the game cannot go on from. The first reason given counts.
    void Fail(std::string reason);
    /// Empty unless Fail was called.
    const std::string& FailureReason() const { return m_FailureReason; }
    void RequestRestart() { m_RestartRequested = true; }

    const LaunchOptions& Options() const { return m_Options; }
    const ProjectSettings& Settings() const { return *m_Settings; }
    const Devices& GetDevices() const { return m_Devices; }

private:
    /// Puts the engine's statics back, also when the constructor fails half way.
    struct Cleanup {
        ~Cleanup();
    };

    void Simulate();
    void RunFront();
    void UpdatePause();
    void EndGame();

    LaunchOptions m_Options;
    Devices m_Devices;
    Cleanup m_Cleanup;
    std::shared_ptr<ProjectSettings> m_Settings;
    Ref<Node> m_Front;
    bool m_Away = false;  ///< Paused by SetPaused.
    bool m_Paused = false;
    bool m_QuitRequested = false;
    bool m_RestartRequested = false;
    std::string m_FailureReason;
};

/// share/corvane beside the folder of the running program, in the build tree as once installed.
std::string DefaultAssetDir();

}  // namespace engine
