#pragma once

#include <array>
#include <list>

#include "engine/base/console.h"
#include "engine/base/date_time.h"
#include "engine/base/type.h"
#include "framework/debugger/debugger_window.h"

namespace Bastrel {

struct ConsoleInfo {
    static void Describe(engine::TypeBuilder<ConsoleInfo>& type);

    int MaxLine = 300;
    std::string DateTimeFormat = "[HH:mm:ss.fff] ";
    engine::Color InfoColor = engine::kWhite;
    engine::Color WarningColor = engine::Color::Hex(0xffeb04);
    engine::Color ErrorColor = engine::Color::Hex(0xff0000);
    engine::Color ExceptionColor = engine::Color::Hex(0xb23333);
};

/// The newest entries of the log, from the module's start on, whether it is shown or not.
class ConsoleWindow final : public IDebuggerWindow {
public:
    struct LogNode {
        engine::DateTime LogTime;
        engine::Severity LogType;
        std::string LogMessage;
        std::string StackTrack;
    };

    /// A switch that is remembered in the preferences.
    struct Switch {
        const char* key;
        bool on;
        bool lastStored = on;
    };

    void OnInit(std::span<const std::any> args) override;
    void OnExit() override;
    void OnTick(float elapseSeconds, float realElapseSeconds) override;
    void OnDraw(engine::Gui& gui) override;

    void OnLogMessageReceived(std::string_view logMessage, std::string_view stackTrace,
                              engine::Severity logType);
    void Clear();

    /// Counts the entries of each kind, whatever the filters.
    void RefreshCount();
    int InfoCount() const { return Count(engine::Severity::Info); }
    int WarningCount() const { return Count(engine::Severity::Warning); }
    int ErrorCount() const { return Count(engine::Severity::Error); }
    int ExceptionCount() const { return Count(engine::Severity::Exception); }

    engine::Color GetLogStringColor(engine::Severity logType) const;
    std::string GetLogString(const LogNode& logNode) const;

    ConsoleInfo Settings;
    Switch LockScroll{"Debugger.Console.LockScroll", false};
    Switch InfoFilter{"Debugger.Console.InfoFilter", true};
    Switch WarningFilter{"Debugger.Console.WarningFilter", true};
    Switch ExceptionFilter{"Debugger.Console.ExceptionFilter", true};

private:
    std::array<Switch*, 5> Switches() {
        return {&LockScroll, &InfoFilter, &WarningFilter, &_errorFilter, &ExceptionFilter};
    }
    int Count(engine::Severity logType) const { return _counts[static_cast<size_t>(logType)]; }
    bool IsShown(engine::Severity logType) const;
    void DrawSwitches(engine::Gui& gui);
    void DrawEntries(engine::Gui& gui);
    void DrawSelected(engine::Gui& gui) const;

    Switch _errorFilter{"Debugger.Console.ErrorFilter", true};
    std::list<LogNode> _logs;
    const LogNode* _selectedNode = nullptr;
    engine::Vec2 _logScrollPosition{};
    engine::Vec2 _stackScrollPosition{};
    std::array<int, 4> _counts{};
};

}  // namespace Bastrel
