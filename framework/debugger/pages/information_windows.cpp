#include "framework/debugger/pages/information_windows.h"

#include "engine/base/screen.h"
#include "engine/host/host.h"
#include "engine/host/machine.h"
#include "engine/input/input.h"
#include "engine/input/sensors.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"
#include "framework/core/core_mod.h"
#include "framework/core/utility/convert_utility.h"
#include "framework/resource/resource_mod.h"

namespace Bastrel {
namespace {

using namespace engine;
using Page = ScrollableDebuggerWindowBase;

const Devices& HostDevices() { return Host::Current().GetDevices(); }

std::string_view OrUnavailable(std::string_view text) {
    return text.empty() ? Page::Unavailable : text;
}

std::string TextOf(Vec2 v) { return Format("({0:F1}, {1:F1})", v.x, v.y); }
std::string TextOf(Vec3 v) { return Format("({0:F1}, {1:F1}, {2:F1})", v.x, v.y, v.z); }
std::string TextOf(const Resolution& r) {
    return Format("{0} x {1} @ {2}Hz", r.width, r.height, r.refreshRate);
}

/// `names` are in the order of the enumeration.
template <class Enum>
std::string_view NameOf(Enum value, std::initializer_list<std::string_view> names) {
    return std::data(names)[static_cast<size_t>(value)];
}

std::string TextOf(const Touch& touch) {
    return Format("{0}, {1}, {2}, {3}, {4}", TextOf(touch.position), TextOf(touch.delta),
                  TextOf(touch.position), touch.pressure,
                  NameOf(touch.phase, {"Began", "Moved", "Stationary", "Ended"}));
}

std::string TextOf(const Accelerometer::Sample& sample) {
    return Format("{0}, {1}", TextOf(sample.acceleration), sample.seconds);
}

std::string Listed(const auto& things) {
    std::vector<std::string> texts;
    for (const auto& thing : things) texts.push_back(TextOf(thing));
    return Join(texts, "; ");
}

/// A sensor's reading, if there is such a sensor.
template <class Sensor, class T>
std::string Reading(const Sensor& sensor, const T& value) {
    if (!sensor.present) return std::string(Page::Unavailable);
    if constexpr (std::is_arithmetic_v<T>)
        return ToText(value);
    else
        return TextOf(value);
}

void DrawSwitch(Gui& gui, bool& enabled) {
    gui.Row({Gui::kRest, Gui::kRest}, [&] {
        if (gui.Button("Enable", Page::ButtonHeight)) enabled = true;
        if (gui.Button("Disable", Page::ButtonHeight)) enabled = false;
    });
}

std::string Length(int pixels) {
    const auto length = static_cast<float>(pixels);
    return Format("{0} px / {1:F2} in / {2:F2} cm", pixels,
                  ConvertUtility::GetInchesFromPixels(length),
                  ConvertUtility::GetCentimetersFromPixels(length));
}

std::string SleepTimeout(int timeout) {
    if (timeout == Application::kSystemSleep) return "System Setting";
    return timeout == Application::kNeverSleep ? "Never Sleep" : ToText(timeout);
}

std::string_view Pace(float timeScale) {
    if (timeScale <= 0) return "Pause";
    return timeScale < 1 ? "Slower" : timeScale > 1 ? "Faster" : "Normal";
}

}  // namespace

template <>
void SystemInformationWindow::OnDrawScrollableWindow(Gui& gui) {
    const MachineFacts machine = MachineFacts::Read();
    const AudioDevice& audio = *HostDevices().audio;
    const auto megahertz = machine.processorMegahertz;
    DrawSection(
        gui, "<b>System Information</b>",
        {
            {"Device Unique ID:", OrUnavailable(machine.uniqueId)},
            {"Device Name:", machine.name},
            {"Device Type:", "Desktop"},
            {"Device Model:", Application::DeviceModel()},
            {"Processor Type:", OrUnavailable(machine.processor)},
            {"Processor Count:", machine.processorCount},
            {"Processor Frequency:", OrUnavailable(megahertz ? Format("{0} MHz", *megahertz) : "")},
            {"Memory Size:", Format("{0} MB", machine.memoryBytes >> 20)},
            {"Operating System Family:", machine.systemFamily},
            {"Operating System:", machine.system},
            {"Battery Status:", OrUnavailable(machine.batteryStatus)},
            {"Battery Level:", OrUnavailable(machine.batteryLevel < 0
                                                 ? ""
                                                 : Format("{0:F0} %", machine.batteryLevel * 100))},
            {"Supports Audio:", typeid(audio) != typeid(AudioDevice)},
            {"Supports Location Service:", false},
            {"Supports Accelerometer:", Sensors::Get().accelerometer.present},
            {"Supports Gyroscope:", Sensors::Get().gyroscope.present},
            {"Supports Vibration:", false},
        });
}

template <>
void EnvironmentInformationWindow::OnDrawScrollableWindow(Gui& gui) {
    DrawSection(
        gui, "<b>Environment Information</b>",
        {
            {"Product Name:", Application::Product()},
            {"Company Name:", Application::Company()},
            {"Application Identifier:", Application::Identifier()},
            {"Application Version:", Application::Version()},
            {"Game Version:", Mod::Resource->ApplicableVersion},
            {"Resource Version:", Mod::Core->EditorMode()
                                      ? "Unavailable in editor resource mode"
                                      : ToText(Mod::Resource->InternalVersion())},
            {"Vandor Version:", Application::Version()},
            {"Platform:", NameOf(Application::GetPlatform(),
                                 {"Android", "IPhone", "Windows", "WindowsEditor", "Other"})},
            {"System Language:", LanguageName(Application::SystemLanguage())},
            "Cloud Project Id:",
            "Build Guid:",
            {"Target Frame Rate:", Application::targetFrameRate},
            {"Internet Reachability:", NameOf(Application::InternetReachability(),
                                              {"NotReachable", "CarrierData", "LocalNetwork"})},
            "Background Loading Priority:",
            {"Is Playing:", true},
            "Splash Screen Is Finished:",
            {"Run In Background:", Application::runInBackground},
            "Install Name:",
            "Install Mode:",
            "Sandbox Type:",
            {"Is Mobile Platform:", Application::GetPlatform() == Platform::Android},
            {"Is Console Platform:", false},
            {"Is Editor:", false},
            {"Is Focused:", HostDevices().display->Desktop().focused},
        });
}

template <>
void ScreenInformationWindow::OnDrawScrollableWindow(Gui& gui) {
    const DesktopFacts desktop = HostDevices().display->Desktop();
    DrawSection(
        gui, "<b>Screen Information</b>",
        {
            {"Current Resolution",
             OrUnavailable(desktop.current.width > 0 ? TextOf(desktop.current) : "")},
            {"Screen Width", Length(Screen::width)},
            {"Screen Height", Length(Screen::height)},
            {"Screen DPI", ToText(Screen::dpi, "F2")},
            {"Screen Orientation", NameOf(Screen::orientation, {"AutoRotation", "Portrait"})},
            {"Is Full Screen", false},
            {"Sleep Timeout", SleepTimeout(Application::sleepTimeout)},
            {"Cursor Visible", true},
            {"Cursor Lock State", "None"},
            {"Auto Landscape Left", false},
            {"Auto Landscape Right", false},
            {"Auto Portrait", false},
            {"Auto Portrait Upside Down", false},
            {"Support Resolutions", OrUnavailable(Listed(desktop.supported))},
        });
}

// What the renderer never asks of the device, it does not know.
template <>
void GraphicsInformationWindow::OnDrawScrollableWindow(Gui& gui) {
    const GraphicsFacts device = HostDevices().display->Graphics();
    DrawSection(gui, "<b>Graphics Information</b>",
                {
                    "Device ID:",
                    {"Device Name:", OrUnavailable(device.name)},
                    "Device Vendor ID:",
                    {"Device Vendor:", OrUnavailable(device.vendor)},
                    {"Device Type:", "OpenGLES3"},
                    {"Device Version:", OrUnavailable(device.version)},
                    "Memory Size:",
                    {"Multi Threaded:", false},
                    "Shader Level:",
                    {"NPOT Support:", "Full"},
                    {"Max Texture Size:", device.maxTextureSize},
                    {"Max Cubemap Size:", device.maxCubemapSize},
                    "Copy Texture Support:",
                    {"Supported Render Target Count:", device.maxRenderTargets},
                    "Supports Sparse Textures:",
                    {"Supports 3D Textures:", true},
                    {"Supports 3D Render Textures:", true},
                    {"Supports 2D Array Textures:", true},
                    "Supports Shadows:",
                    "Supports Raw Shadow Depth Sampling:",
                    {"Supports Render To Cubemap:", true},
                    "Supports Compute Shader:",
                    {"Supports Instancing:", true},
                    {"Supports Image Effects:", true},
                    "Supports Cubemap Array Textures:",
                    "Supports Motion Vectors:",
                    {"Graphics UV Starts At Top:", false},
                    {"Uses Reversed ZBuffer:", false},
                });
}

template <>
void InputSummaryInformationWindow::OnDrawScrollableWindow(Gui& gui) {
    const InputSettings& settings = Input::Settings();
    DrawSection(
        gui, "<b>Input Summary Information</b>",
        {
            {"Back Button Leaves App:", false},
            "Device Orientation:",
            {"Mouse Present:", true},
            {"Mouse Position:", TextOf(Input::PointerPosition())},
            {"Mouse Scroll Delta:", TextOf(Input::WheelDelta())},
            {"Any Key:", Input::AnyKeyHeld()},
            {"Any Key Down:", Input::AnyKeyWentDown()},
            {"Input String:", Input::TypedText()},
            "IME Is Selected:",
            {"IME Composition Mode:", NameOf(settings.compositionMode, {"Auto", "On", "Off"})},
            "Compensate Sensors:",
            {"Composition Cursor Position:", TextOf(settings.compositionCursor)},
            {"Composition String:", Input::Composition()},
        });
}

template <>
void InputTouchInformationWindow::OnDrawScrollableWindow(Gui& gui) {
    DrawSection(gui, "<b>Input Touch Information</b>",
                {
                    {"Touch Supported:", Input::TouchSupported()},
                    "Touch Pressure Supported:",
                    "Stylus Touch Supported:",
                    {"Simulate Mouse With Touches:", true},
                    {"Multi Touch Enabled:", Input::Settings().multiTouch},
                    {"Touch Count:", Input::Touches().size()},
                    {"Touches:", Listed(Input::Touches())},
                });
}

template <>
void InputAccelerationInformationWindow::OnDrawScrollableWindow(Gui& gui) {
    const Accelerometer& sensor = Sensors::Get().accelerometer;
    DrawSection(gui, "<b>Input Acceleration Information</b>",
                {
                    {"Acceleration:", Reading(sensor, sensor.acceleration)},
                    {"Acceleration Event Count:", sensor.samples.size()},
                    {"Acceleration Events:", Listed(sensor.samples)},
                });
}

template <>
void InputGyroscopeInformationWindow::OnDrawScrollableWindow(Gui& gui) {
    Gyroscope& sensor = Sensors::Get().gyroscope;
    DrawSection(gui, "<b>Input Gyroscope Information</b>", [&] {
        DrawSwitch(gui, sensor.enabled);
        DrawItems(gui,
                  {
                      {"Enabled:", sensor.enabled},
                      {"Update Interval:", Reading(sensor, sensor.updateInterval)},
                      {"Attitude:", Reading(sensor, ToEuler(sensor.attitude))},
                      {"Gravity:", Reading(sensor, sensor.gravity)},
                      {"Rotation Rate:", Reading(sensor, sensor.rotationRate)},
                      {"Rotation Rate Unbiased:", Reading(sensor, sensor.rotationRateUnbiased)},
                      {"User Acceleration:", Reading(sensor, sensor.userAcceleration)},
                  });
    });
}

template <>
void InputCompassInformationWindow::OnDrawScrollableWindow(Gui& gui) {
    Compass& sensor = Sensors::Get().compass;
    DrawSection(gui, "<b>Input Compass Information</b>", [&] {
        DrawSwitch(gui, sensor.enabled);
        DrawItems(gui, {
                           {"Enabled:", sensor.enabled},
                           {"Heading Accuracy:", Reading(sensor, sensor.headingAccuracy)},
                           {"Magnetic Heading:", Reading(sensor, sensor.magneticHeading)},
                           {"Raw Vector:", Reading(sensor, sensor.rawVector)},
                           {"Timestamp:", Reading(sensor, sensor.timestamp)},
                           {"True Heading:", Reading(sensor, sensor.trueHeading)},
                       });
    });
}

template <>
void SceneInformationWindow::OnDrawScrollableWindow(Gui& gui) {
    const Scene& active = Scene::Active();
    DrawSection(
        gui, "<b>Scene Information</b>",
        {
            {"Scene Count:", Scene::Loaded().size()},
            "Scene Count In Build Settings:",
            {"Active Scene Name:", active.name},
            {"Active Scene Path:", active.path},
            {"Active Scene Build Index:",
             OrUnavailable(active.name == Mod::ModLevelName ? ToText(Mod::ModLevelId) : "")},
            "Active Scene Is Dirty:",
            {"Active Scene Is Loaded:", true},
            {"Active Scene Is Valid:", true},
            {"Active Scene Root Count:", active.Roots().size()},
        });
}

template <>
void PathInformationWindow::OnDrawScrollableWindow(Gui& gui) {
    DrawSection(gui, "<b>Path Information</b>",
                {
                    {"Data Path:", Application::Options().assetDir},
                    {"Persistent Data Path:", Application::DataPath()},
                    {"Streaming Assets Path:", Application::ShippedDataPath()},
                    {"Temporary Cache Path:", Application::CachePath()},
                });
}

void TimeInformationWindow::OnDrawScrollableWindow(Gui& gui) {
    const auto seconds = [](double time) { return static_cast<float>(time); };
    DrawSection(gui, "<b>Time Information</b>",
                {
                    {"Time Scale", Format("{0} [{1}]", Time::Scale(), Pace(Time::Scale()))},
                    {"Realtime Since Startup", seconds(Time::Real())},
                    {"Time Since Level Load", seconds(Time::Now() - _levelLoadTime)},
                    {"Time", seconds(Time::Now())},
                    {"Fixed Time", seconds(Time::Now() - std::fmod(Time::Now(), Time::kFixedStep))},
                    {"Unscaled Time", seconds(Time::UnscaledNow())},
                    "Fixed Unscaled Time",
                    {"Delta Time", Time::Delta()},
                    {"Fixed Delta Time", Time::kFixedStep},
                    {"Unscaled Delta Time", Time::UnscaledDelta()},
                    "Fixed Unscaled Delta Time",
                    "Smooth Delta Time",
                    {"Maximum Delta Time", Time::kLongestFrame},
                    "Maximum Particle Delta Time",
                    {"Frame Count", Time::FrameCount()},
                    "Rendered Frame Count",
                    "Capture Framerate",
                    {"In Fixed Time Step", false},
                });
}

void QualityInformationWindow::OnDrawScrollableWindow(Gui& gui) {
    DrawSection(gui, "<b>Quality Level</b>", [&] {
        DrawItem(gui, "Current Quality Level:", Quality::Current().name);
        _applyExpensiveChanges =
            gui.Toggle(_applyExpensiveChanges, "Apply expensive changes on quality level change.");
        std::vector<std::string> names;
        for (const QualityLevel& level : Quality::kLevels) names.emplace_back(level.name);
        Quality::level = gui.SelectionGrid(Quality::level, names, 3);
    });
    DrawSection(gui, "<b>Rendering Information</b>",
                {
                    {"Active Color Space:", "Gamma"},
                    {"Desired Color Space:", "Gamma"},
                    "Max Queued Frames:",
                    {"Pixel Light Count:", 0},
                    "Master Texture Limit:",
                    {"Anisotropic Filtering:", "Disable"},
                    {"Anti Aliasing:", Quality::Current().samples},
                    {"Realtime Reflection Probes:", false},
                    "Billboards Face Camera Position:",
                    "Resolution Scaling Fixed DPI Factor:",
                });
    DrawSection(gui, "<b>Shadows Information</b>",
                {"Shadow Resolution:", "Shadow Quality:", "Shadow Projection:", "Shadow Distance:",
                 "Shadowmask Mode:", "Shadow Near Plane Offset:", "Shadow Cascades:",
                 "Shadow Cascade 2 Split:", "Shadow Cascade 4 Split:"});
    DrawSection(gui, "<b>Other Information</b>",
                {
                    "Blend Weights:",
                    "VSync Count:",
                    "LOD Bias:",
                    "Maximum LOD Level:",
                    "Particle Raycast Budget:",
                    "Async Upload Time Slice:",
                    "Async Upload Buffer Size:",
                    {"Soft Particles:", false},
                    {"Soft Vegetation:", false},
                });
}

}  // namespace Bastrel
