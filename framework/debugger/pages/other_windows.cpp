#include "framework/debugger/pages/other_windows.h"

#include "framework/core/core_mod.h"
#include "framework/core/pool/object_pool_mod.h"
#include "framework/core/setting_mod.h"
#include "framework/debugger/debugger_mod.h"
#include "framework/resource/resource_mod.h"

namespace Bastrel {
namespace {

using engine::Gui;

constexpr float kLabelWidth = 60;

std::array<std::pair<const char*, float*>, 6> StoredGeometry() {
    engine::GuiRect& icon = Mod::Debugger->IconRect;
    engine::GuiRect& window = Mod::Debugger->WindowRect;
    return {{{"Debugger.Icon.X", &icon.x},
             {"Debugger.Icon.Y", &icon.y},
             {"Debugger.Window.X", &window.x},
             {"Debugger.Window.Y", &window.y},
             {"Debugger.Window.Width", &window.width},
             {"Debugger.Window.Height", &window.height}}};
}

void ResetGeometry() {
    Mod::Debugger->IconRect = DebuggerMod::DefaultIconRect;
    Mod::Debugger->WindowRect = DebuggerMod::DefaultWindowRect;
}

void DrawSize(Gui& gui, std::string_view label, float& size, float screenSize) {
    constexpr float kSmallest = 100;
    const float largest = std::max(screenSize - 20, kSmallest);
    gui.Row({kLabelWidth, 30, Gui::kRest, 30}, [&] {
        gui.Label(label);
        if (gui.RepeatButton("-")) --size;
        size = gui.Slider(size, kSmallest, largest);
        if (gui.RepeatButton("+")) ++size;
    });
    size = std::clamp(size, kSmallest, largest);
}

}  // namespace

void SettingsWindow::OnInit(std::span<const std::any>) {
    ResetGeometry();
    _lastStored.clear();
    for (const auto& [key, value] : StoredGeometry())
        _lastStored.push_back(*value = Mod::Setting->GetFloat(key, *value));
}

void SettingsWindow::OnTick(float, float) {
    const Profiler::Sample sample("DebuggerMod.DebuggerWindowGroup.SettingsWindow.OnTick");
    auto last = _lastStored.begin();
    for (const auto& [key, value] : StoredGeometry())
        if (std::exchange(*last++, *value) != *value) Mod::Setting->SetFloat(key, *value);
}

void SettingsWindow::OnDrawScrollableWindow(Gui& gui) {
    DrawSection(gui, "<b>Window Settings</b>", [&] {
        gui.Row({kLabelWidth, Gui::kRest}, [&] {
            gui.Label("Position:");
            gui.Label("Drag window caption to move position.");
        });
        DrawSize(gui, "Width:", Mod::Debugger->WindowRect.width, Gui::ScreenSize().x);
        DrawSize(gui, "Height:", Mod::Debugger->WindowRect.height, Gui::ScreenSize().y);
        if (gui.Button("Reset Window Settings", ButtonHeight)) ResetGeometry();
    });
}

void OperationsWindow::OnDrawScrollableWindow(Gui& gui) {
    constexpr float kFastest = 8;
    const auto pressed = [&](std::string_view text) { return gui.Button(text, ButtonHeight); };
    DrawSection(gui, "<b>Operations</b>", [&] {
        if (Mod::ObjectPool && pressed("Object Pool Release")) Mod::ObjectPool->Unload();
        if (Mod::Resource && pressed("Unload Unused Assets"))
            Mod::Resource->UnloadUnusedAssets(false);
        if (Mod::Resource && pressed("Unload Unused Assets and Garbage Collect"))
            Mod::Resource->UnloadUnusedAssets(true);
        if (pressed("Shutdown (Restart)")) Mod::Reboot();
        if (pressed("Shutdown (Quit)")) Mod::Shutdown();
        gui.Box([&] {
            gui.Row({200}, [&] { gui.Label(engine::Format("TimeScale:{0}", Mod::Core->Speed())); });
            Mod::Core->SetSpeed(gui.Slider(Mod::Core->Speed(), 0, kFastest));
        });
    });
}

}  // namespace Bastrel
