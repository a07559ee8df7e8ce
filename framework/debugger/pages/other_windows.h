#pragma once

#include "framework/debugger/debugger_window.h"

namespace Bastrel {

/// Sizes the debugger's window. It restores the window's and the icon's place at the start, and
/// stores them while it is the page that shows.
class SettingsWindow final : public ScrollableDebuggerWindowBase {
    void OnInit(std::span<const std::any> args) override;
    void OnTick(float elapseSeconds, float realElapseSeconds) override;
    void OnDrawScrollableWindow(engine::Gui& gui) override;

    std::vector<float> _lastStored;
};

class OperationsWindow final : public ScrollableDebuggerWindowBase {
    void OnDrawScrollableWindow(engine::Gui& gui) override;
};

}  // namespace Bastrel
