#pragma once

#include "engine/gui/gui_layer.h"
#include "framework/core/mod.h"
#include "framework/debugger/fps_counter.h"
#include "framework/debugger/pages/console_window.h"
#include "framework/debugger/window_group.h"

namespace Bastrel {

enum class DebuggerActiveWindowType {
    Auto,  ///< In a development build, and with --debugger.
    Close,
    Open,
};

/// An overlay for developers: an icon with the frame rate, in the colour of the worst thing logged,
/// that opens a window of tabbed pages. While that is open the game's interface gets no input.
class DebuggerMod final : public ModBase {
public:
    using ConsoleInfo = Bastrel::ConsoleInfo;
    using DebuggerWindowGroup = Bastrel::DebuggerWindowGroup;

    static constexpr engine::GuiRect DefaultIconRect{10, 10, 60, 60};
    static constexpr engine::GuiRect DefaultWindowRect{10, 10, 640, 480};

    static void Describe(engine::TypeBuilder<DebuggerMod>& type);

    IDebuggerWindowGroup& WindowRoot() { return _windowRoot; }

    /// Adds a page at a path such as "Other/Settings", and initialises it with `args`.
    void RegisterWindow(std::string_view path, std::shared_ptr<IDebuggerWindow> window,
                        std::span<const std::any> args = {});
    IDebuggerWindow* GetWindow(std::string_view path) const { return _windowRoot.GetWindow(path); }
    bool SelectWindow(std::string_view path) { return _windowRoot.SelectWindow(path); }

    void OnFieldsChanged() override { ApplyActivation(); }

    engine::GuiRect IconRect = DefaultIconRect;
    engine::GuiRect WindowRect = DefaultWindowRect;

    /// Whether the overlay is drawn, which it is only while this component is enabled too.
    bool ActiveWindow = false;

private:
    void OnCreate() override;
    void OnEnable() override { _layer->SetEnabled(true); }
    void OnDisable() override { _layer->SetEnabled(false); }
    void OnInit() override;
    void OnTick(float elapseSeconds, float realElapseSeconds) override;
    void OnExit() override;

    void RegisterPages();
    void ApplyActivation();
    void OnGui(engine::Gui& gui);
    void DrawWindow(engine::Gui& gui) { DrawDebuggerWindowGroup(gui, _windowRoot); }
    void DrawIconWindow(engine::Gui& gui);
    void DrawDebuggerWindowGroup(engine::Gui& gui, IDebuggerWindowGroup& group);

    DebuggerActiveWindowType _activeWindowType = DebuggerActiveWindowType::Auto;
    ConsoleInfo _consoleInfo;

    engine::Ref<engine::GuiLayer> _layer;
    FpsCounter _fpsCounter{0.5f};
    std::shared_ptr<ConsoleWindow> _consoleWindow = std::make_shared<ConsoleWindow>();
    DebuggerWindowGroup _windowRoot;
    bool _showWindow = false;
    bool _lastEnableInput = true;
};

}  // namespace Bastrel
