/*
 * Hands the launch settings to the engine and the framework, and drives Mod::Tick from the
 * engine's update. The setters keep each value in a field and pass it on, and OnCreate sends the
 * described fields through those same setters once the handlers are in place.
 */
#include "framework/core/core_mod.h"

#include "engine/base/describe.h"
#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "framework/core/utility/convert_utility.h"
#include "framework/core/utility/json.h"
#include "framework/core/utility/zip.h"

namespace Bastrel {
namespace {

using engine::Application;

bool InEditor() { return Application::GetPlatform() == engine::Platform::WindowsEditor; }

}  // namespace

ENGINE_TYPE(CoreMod, ModBase, _editorMode, _editorLanguage, _frameRate, _speed, _runInBackground,
            _neverSleep, _enableLog, _logLevel);

bool CoreMod::EditorMode() const { return InEditor() && _editorMode; }

engine::Language CoreMod::EditorLanguage() const {
    if (!InEditor()) Log::Error("EditorLanguage is only use in editor.");
    return _editorLanguage;
}

void CoreMod::SetFrameRate(int frameRate) { Application::targetFrameRate = _frameRate = frameRate; }

void CoreMod::SetSpeed(float speed) {
    _speed = std::max(speed, 0.0f);
    engine::Time::SetScale(_speed);
}

void CoreMod::Pause() {
    // A second Pause would otherwise save 0 as the speed to return to, and Resume would leave the
    // game paused.
    if (IsPaused()) return;
    _speedBeforePause = _speed;
    SetSpeed(0);
}

void CoreMod::Resume() {
    // With a speed of 2, Pause saves 2 and sets 0, and this sets 2 again. While the game runs it
    // does nothing.
    if (IsPaused()) SetSpeed(_speedBeforePause);
}

// Also ends a pause, with speed 1 instead of the saved one.
void CoreMod::ResetToNormalSpeed() {
    if (!IsNormalGameSpeed()) SetSpeed(1);
}

void CoreMod::SetRunInBackground(bool runInBackground) {
    Application::runInBackground = _runInBackground = runInBackground;
}

void CoreMod::SetNeverSleep(bool neverSleep) {
    _neverSleep = neverSleep;
    Application::sleepTimeout = neverSleep ? Application::kNeverSleep : Application::kSystemSleep;
}

void CoreMod::SetEnableLog(bool enableLog) { Log::Enabled = _enableLog = enableLog; }

void CoreMod::SetLogLevel(Bastrel::LogLevel level) { Log::Level = _logLevel = level; }

void CoreMod::OnCreate() {
    Mod::Core.Claim(*this);
    ConvertUtility::ScreenDpi = engine::Screen::dpi;
    Json::Handler = &VandorJsonHandler::Default;
    Zip::Handler = &IcsZipHandler::Default;
    if (InEditor() && _editorLanguage == engine::Language::Unknown)
        _editorLanguage = Application::SystemLanguage();
    // Must precede SetLogLevel below, which applies the raised level: Info becomes Warning, while
    // a stricter level stays.
    if (!Application::IsDevelopmentBuild()) _logLevel = std::max(_logLevel, LogLevel::Warning);

    // The fields alone change nothing in the engine; calling the setters with them does.
    SetFrameRate(_frameRate);
    SetSpeed(_speed);
    SetRunInBackground(_runInBackground);
    SetNeverSleep(_neverSleep);
    SetEnableLog(_enableLog);
    SetLogLevel(_logLevel);

    engine::Input::Settings().multiTouch = false;
    Application::memoryIsLow.Connect(this,
                                     [] { Log::Warning("Low memory have been reported ..."); });
}

void CoreMod::OnUpdate() { Mod::Tick(engine::Time::Delta(), engine::Time::UnscaledDelta()); }

}  // namespace Bastrel
