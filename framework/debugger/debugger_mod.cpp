/*
 * Runs the debugger overlay: registers its pages, keeps the frame counter going and draws either a
 * small icon window or the full tabbed one. OnCreate makes the GUI layer that calls OnGui; OnInit
 * fills the page tree and decides whether the overlay is on. ActiveWindow gates the drawing and
 * the page ticks, while _showWindow picks between icon and window. Opening the window switches the
 * game interface's input off, and the Close tab puts the former setting back.
 */
#include "framework/debugger/debugger_mod.h"

#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/describe.h"
#include "engine/host/application.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/text/font.h"
#include "engine/render/texture.h"
#include "framework/core/log.h"
#include "framework/core/profiler.h"
#include "framework/debugger/pages/information_windows.h"
#include "framework/debugger/pages/other_windows.h"
#include "framework/debugger/pages/profiler_windows.h"
#include "framework/presentation/ui/ui_input.h"

namespace Bastrel {
namespace {

using engine::Gui;

constexpr std::string_view kTitle = "<b>DEBUGGER</b>";
constexpr float kTabHeight = 30;

/// The icon's button is 100 by 40; its window grows to hold that.
constexpr engine::Vec2 kIconWindowSize{116, 82};

template <class Page>
void Register(DebuggerMod& debugger, std::string_view path) {
    debugger.RegisterWindow(path, std::make_shared<Page>());
}

template <class... Kinds>
void RegisterMemoryPages(DebuggerMod& debugger) {
    // Pointers to the common base let one loop register pages of different types, in the order of
    // Kinds.
    const std::shared_ptr<MemorySampleWindow> pages[] = {
        std::make_shared<RuntimeMemoryInformationWindow<Kinds>>()...};
    for (const auto& page : pages)
        debugger.RegisterWindow("Profiler/Memory/" + page->KindName(), page);
}

}  // namespace

ENGINE_ENUM(DebuggerActiveWindowType, Auto, Close, Open);
ENGINE_TYPE(DebuggerMod, ModBase, _activeWindowType, _consoleInfo);

void DebuggerMod::OnCreate() {
    Mod::Debugger.Claim(*this);
    // OnEnable and OnDisable reach through _layer, so it has to exist before ApplyActivation
    // switches the component on or off.
    _layer = GetNode().Add<engine::GuiLayer>();
    _layer->onGui = {this, &DebuggerMod::OnGui};
}

void DebuggerMod::OnInit() {
    // The settings go in first, because RegisterPages runs the console page's OnInit.
    _consoleWindow->Settings = _consoleInfo;
    RegisterPages();
    ApplyActivation();
}

// In the order of the tabs.
void DebuggerMod::RegisterPages() {
    using namespace engine;
    RegisterWindow("Console", _consoleWindow);
    Register<SystemInformationWindow>(*this, "Information/System");
    Register<EnvironmentInformationWindow>(*this, "Information/Environment");
    Register<ScreenInformationWindow>(*this, "Information/Screen");
    Register<GraphicsInformationWindow>(*this, "Information/Graphics");
    Register<InputSummaryInformationWindow>(*this, "Information/Input/Summary");
    Register<InputTouchInformationWindow>(*this, "Information/Input/Touch");
    Register<InputAccelerationInformationWindow>(*this, "Information/Input/Acceleration");
    Register<InputGyroscopeInformationWindow>(*this, "Information/Input/Gyroscope");
    Register<InputCompassInformationWindow>(*this, "Information/Input/Compass");
    Register<SceneInformationWindow>(*this, "Information/Other/Scene");
    Register<PathInformationWindow>(*this, "Information/Other/Path");
    Register<TimeInformationWindow>(*this, "Information/Other/Time");
    Register<QualityInformationWindow>(*this, "Information/Other/Quality");
    Register<ProfilerInformationWindow>(*this, "Profiler/Summary");
    Register<RuntimeMemoryInformationWindow<Object>>(*this, "Profiler/Memory/All");
    RegisterMemoryPages<Texture, Mesh, Material, AnimationClip, AudioClip, Font, Node, Component>(
        *this);
    Register<ObjectPoolInformationWindow>(*this, "Profiler/Object Pool");
    Register<SettingsWindow>(*this, "Other/Settings");
    Register<OperationsWindow>(*this, "Other/Operations");
}

void DebuggerMod::ApplyActivation() {
    using engine::Application;
    // Only Auto looks at the build and the option. Close hides the overlay even in a development
    // build.
    ActiveWindow = _activeWindowType == DebuggerActiveWindowType::Auto
                       ? Application::IsDevelopmentBuild() || Application::Options().debugger
                       : _activeWindowType == DebuggerActiveWindowType::Open;
    SetEnabled(ActiveWindow);
}

void DebuggerMod::RegisterWindow(std::string_view path, std::shared_ptr<IDebuggerWindow> window,
                                 std::span<const std::any> args) {
    if (path.empty()) return Log::Warning("Path is invalid.");
    if (!window) return Log::Error("Debugger window is invalid.");
    _windowRoot.RegisterWindow(path, window);
    // The window is already in the tree when its OnInit runs.
    window->OnInit(args);
}

void DebuggerMod::OnTick(float elapseSeconds, float realElapseSeconds) {
    const Profiler::Sample sample("DebuggerMod.OnTick");
    // Counts while the window is closed as well, since the icon shows the rate; the pages tick
    // only while it is open.
    _fpsCounter.Tick(elapseSeconds, realElapseSeconds);
    if (ActiveWindow && _showWindow) _windowRoot.OnTick(elapseSeconds, realElapseSeconds);
}

void DebuggerMod::OnExit() {
    // Cleared first, so that OnGui and OnTick leave the pages alone once they have exited.
    ActiveWindow = false;
    _windowRoot.OnExit();
}

void DebuggerMod::OnGui(Gui& gui) {
    // Opening and closing the window both write to UIInput, so nothing is drawn without it.
    if (!ActiveWindow || !UIInputModule::UIInput) return;
    if (!_showWindow) {
        // Only the position comes from IconRect: the default 60 by 60 becomes 116 by 82.
        const engine::GuiRect grown{IconRect.x, IconRect.y, kIconWindowSize.x, kIconWindowSize.y};
        IconRect = gui.Window(grown, kTitle, [&] { DrawIconWindow(gui); });
        return;
    }
    // A page may set the rectangle while the window is being drawn, and that goes first.
    const engine::GuiRect before = WindowRect;
    const auto dragged = gui.Window(before, kTitle, [&] { DrawWindow(gui); });
    if (WindowRect == before) WindowRect = dragged;
}

void DebuggerMod::DrawIconWindow(Gui& gui) {
    using engine::Severity;
    gui.Space(5);
    _consoleWindow->RefreshCount();
    Severity worst = Severity::Info;
    // The tests run from mild to severe and a later one overwrites an earlier: three warnings and
    // one error give Error.
    if (_consoleWindow->WarningCount() > 0) worst = Severity::Warning;
    if (_consoleWindow->ErrorCount() > 0) worst = Severity::Error;
    if (_consoleWindow->ExceptionCount() > 0) worst = Severity::Exception;
    // The remainder holds the label to two digits: 59.6 gives 60, and 144 gives 44.
    const auto fps = static_cast<int64_t>(std::nearbyint(_fpsCounter.CurrentFps())) % 100;
    if (!gui.Button(engine::ToText(fps, "00"), 40, _consoleWindow->GetLogStringColor(worst)))
        return;
    _showWindow = true;
    // The former value is kept, so that closing does not switch on an input that was already off.
    _lastEnableInput = std::exchange(UIInputModule::UIInput->EnableInput, false);
}

void DebuggerMod::DrawDebuggerWindowGroup(Gui& gui, IDebuggerWindowGroup& group) {
    std::vector<std::string> tabs = group.WindowNames();
    // Only the root gets this tab. It has no page behind it, so its index lies past the last
    // window.
    if (&group == &_windowRoot) tabs.emplace_back("Close");
    for (std::string& tab : tabs) tab = engine::Format("<b>{0}</b>", tab);

    const int chosen = gui.Toolbar(group.SelectedIndex, tabs, kTabHeight);
    if (chosen >= group.WindowCount()) {
        // SelectedIndex stays as it was, so the window reopens on the same tab.
        _showWindow = false;
        UIInputModule::UIInput->EnableInput = _lastEnableInput;
        return;
    }
    if (chosen != group.SelectedIndex) {
        // OnLeave runs while SelectedIndex still names the old tab, and OnEnter once it names the
        // new one.
        group.OnLeave();
        group.SelectedIndex = chosen;
        group.OnEnter();
    }
    // Fetched after the switch, so a newly chosen page is drawn in the same pass. If it is a
    // group, its own row of tabs comes first, through recursion.
    IDebuggerWindow* selected = group.SelectedWindow();
    if (auto* inner = dynamic_cast<IDebuggerWindowGroup*>(selected))
        DrawDebuggerWindowGroup(gui, *inner);
    if (selected) selected->OnDraw(gui);
}

}  // namespace Bastrel
