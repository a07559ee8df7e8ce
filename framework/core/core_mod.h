#pragma once

#include "engine/host/language.h"
#include "framework/core/log.h"
#include "framework/core/mod.h"

namespace Bastrel {

/// Applies the application-wide settings of the launch scene, and ticks the framework every frame.
/// Every setter applies its value at once.
class CoreMod final : public ModBase {
public:
    static void Describe(engine::TypeBuilder<CoreMod>& type);

    /// Whether assets are loaded directly instead of from bundles. Never on a device.
    bool EditorMode() const;
    /// The language that an editor tests with. Asking on a device logs an error.
    engine::Language EditorLanguage() const;

    int FrameRate() const { return _frameRate; }
    void SetFrameRate(int frameRate);

    /// The engine's time scale. A negative speed counts as 0.
    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    bool IsPaused() const { return _speed <= 0; }
    bool IsNormalGameSpeed() const { return _speed == 1; }
    /// Sets the speed to 0; Resume brings back the speed before that.
    void Pause();
    void Resume();
    void ResetToNormalSpeed();

    bool RunInBackground() const { return _runInBackground; }
    void SetRunInBackground(bool runInBackground);
    bool NeverSleep() const { return _neverSleep; }
    void SetNeverSleep(bool neverSleep);

    bool EnableLog() const { return _enableLog; }
    void SetEnableLog(bool enableLog);
    /// Outside development builds it starts no lower than Warning.
    Bastrel::LogLevel LogLevel() const { return _logLevel; }
    void SetLogLevel(Bastrel::LogLevel level);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTick(float, float) override {}

    bool _editorMode = true;
    engine::Language _editorLanguage = engine::Language::Afrikaans;  ///< Unknown is the system's.
    int _frameRate = 60;
    float _speed = 1;
    bool _runInBackground = true;
    bool _neverSleep = false;
    bool _enableLog = true;
    Bastrel::LogLevel _logLevel = Bastrel::LogLevel::Info;
    float _speedBeforePause = 1;
};

}  // namespace Bastrel
