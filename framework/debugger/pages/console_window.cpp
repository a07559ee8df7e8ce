#include "framework/debugger/pages/console_window.h"

#include "engine/base/describe.h"
#include "engine/base/stack_trace.h"
#include "engine/host/host.h"
#include "framework/core/profiler.h"
#include "framework/core/setting_mod.h"

namespace Bastrel {

using engine::Format;
using engine::Gui;
using engine::Severity;

ENGINE_TYPE(ConsoleInfo, void);

void ConsoleInfo::Describe(engine::TypeBuilder<ConsoleInfo>& type) {
    type.Add("_maxLine", &ConsoleInfo::MaxLine)
        .Add("_dateTimeFormat", &ConsoleInfo::DateTimeFormat)
        .Add("_infoColor", &ConsoleInfo::InfoColor)
        .Add("_warningColor", &ConsoleInfo::WarningColor)
        .Add("_errorColor", &ConsoleInfo::ErrorColor)
        .Add("_exceptionColor", &ConsoleInfo::ExceptionColor);
}

void ConsoleWindow::OnInit(std::span<const std::any>) {
    engine::Console::Written().Connect(this, [this](Severity kind, std::string_view text) {
        // Plain information is too frequent to pay for a stack each time.
        OnLogMessageReceived(text, kind == Severity::Info ? "" : engine::StackTrace(), kind);
    });
    for (Switch* each : Switches())
        each->lastStored = each->on = Mod::Setting->GetBool(each->key, each->on);
}

void ConsoleWindow::OnExit() {
    engine::Console::Written().DisconnectAll(this);
    Clear();
}

void ConsoleWindow::OnTick(float, float) {
    const Profiler::Sample sample("DebuggerMod.DebuggerWindowGroup.ConsoleWindow.OnTick");
    for (Switch* each : Switches())
        if (std::exchange(each->lastStored, each->on) != each->on)
            Mod::Setting->SetBool(each->key, each->on);
}

void ConsoleWindow::OnLogMessageReceived(std::string_view logMessage, std::string_view stackTrace,
                                         Severity logType) {
    _logs.push_back(
        {engine::DateTime::Now(), logType, std::string(logMessage), std::string(stackTrace)});
    while (!_logs.empty() && std::ssize(_logs) > Settings.MaxLine) {
        if (_selectedNode == &_logs.front()) _selectedNode = nullptr;
        _logs.pop_front();
    }
}

void ConsoleWindow::Clear() {
    _selectedNode = nullptr;
    _logs.clear();
}

void ConsoleWindow::RefreshCount() {
    _counts = {};
    for (const LogNode& node : _logs) ++_counts[static_cast<size_t>(node.LogType)];
}

bool ConsoleWindow::IsShown(Severity logType) const {
    switch (logType) {
        case Severity::Info: return InfoFilter.on;
        case Severity::Warning: return WarningFilter.on;
        case Severity::Error: return _errorFilter.on;
        case Severity::Exception: return ExceptionFilter.on;
    }
    return false;
}

engine::Color ConsoleWindow::GetLogStringColor(Severity logType) const {
    switch (logType) {
        case Severity::Info: return Settings.InfoColor;
        case Severity::Warning: return Settings.WarningColor;
        case Severity::Error: return Settings.ErrorColor;
        case Severity::Exception: return Settings.ExceptionColor;
    }
    return engine::kWhite;
}

std::string ConsoleWindow::GetLogString(const LogNode& logNode) const {
    return Format("<color={0}>{1}{2}</color>", GetLogStringColor(logNode.LogType),
                  logNode.LogTime.ToString(Settings.DateTimeFormat), logNode.LogMessage);
}

void ConsoleWindow::OnDraw(Gui& gui) {
    constexpr float kDetailHeight = 100;
    constexpr float kFrames = 24;  // What the two boxes take around their views.
    RefreshCount();
    DrawSwitches(gui);
    if (LockScroll.on) _logScrollPosition.y = std::numeric_limits<float>::max();
    gui.Box([&] {
        gui.ScrollView(_logScrollPosition, -kDetailHeight - kFrames, [&] { DrawEntries(gui); });
    });
    gui.Box(
        [&] { gui.ScrollView(_stackScrollPosition, kDetailHeight, [&] { DrawSelected(gui); }); });
}

void ConsoleWindow::DrawSwitches(Gui& gui) {
    const auto toggle = [&](Switch& filter, const char* label, int count) {
        filter.on = gui.Toggle(filter.on, Format(label, count));
    };
    gui.Row({100, 90, Gui::kRest, 90, 100, 80, 120}, [&] {
        if (gui.Button("Clear All")) Clear();
        LockScroll.on = gui.Toggle(LockScroll.on, "Lock Scroll");
        gui.Space();
        toggle(InfoFilter, "Info ({0})", InfoCount());
        toggle(WarningFilter, "Warning ({0})", WarningCount());
        toggle(_errorFilter, "Error ({0})", ErrorCount());
        toggle(ExceptionFilter, "Exception ({0})", ExceptionCount());
    });
}

void ConsoleWindow::DrawEntries(Gui& gui) {
    const LogNode* chosen = nullptr;
    for (const LogNode& node : _logs) {
        if (!IsShown(node.LogType)) continue;
        const bool wasSelected = &node == _selectedNode;
        if (gui.Toggle(wasSelected, GetLogString(node)) && (!wasSelected || !chosen))
            chosen = &node;
    }
    if (std::exchange(_selectedNode, chosen) != chosen) _stackScrollPosition = {};
}

void ConsoleWindow::DrawSelected(Gui& gui) const {
    if (!_selectedNode) return;
    const LogNode node = *_selectedNode;
    gui.Row({Gui::kRest, 60}, [&] {
        gui.Label(Format("<color={0}><b>{1}</b></color>", GetLogStringColor(node.LogType),
                         node.LogMessage));
        if (gui.Button("COPY", 30)) {
            engine::Host::Current().GetDevices().display->SetClipboard(
                Format("{0}\n\n{1}", node.LogMessage, node.StackTrack));
        }
    });
    gui.Label(node.StackTrack);
}

}  // namespace Bastrel
