#pragma once

#include "engine/base/console.h"
#include "engine/base/format.h"

namespace Bastrel {

enum class LogLevel { Info, Warning, Error };

/// The console, behind a switch and a level. A message alone is written exactly as it is; with
/// arguments it is formatted first: `Log::Warning("UIGroup '{0}' is not exist.", name)`.
class Log {
public:
    static bool& Enabled;
    static LogLevel& Level;

    static bool IsAllowed(LogLevel level) { return Enabled && Level <= level; }

    template <class... Args>
    static void Info(std::string_view message, const Args&... arguments) {
        if (IsAllowed(LogLevel::Info)) engine::Console::Info(Compose(message, arguments...));
    }
    template <class... Args>
    static void Warning(std::string_view message, const Args&... arguments) {
        if (IsAllowed(LogLevel::Warning)) engine::Console::Warning(Compose(message, arguments...));
    }
    template <class... Args>
    static void Error(std::string_view message, const Args&... arguments) {
        if (IsAllowed(LogLevel::Error)) engine::Console::Error(Compose(message, arguments...));
    }
    template <class... Args>
    static void Debug(std::string_view message, const Args&... arguments) {
        Info(message, arguments...);
    }

    /// Written at any level.
    static void Exception(const std::exception& exception,
                          const engine::Object* /*context*/ = nullptr) {
        if (Enabled) engine::Console::Exception(exception);
    }

    /// States what the caller expects. It never writes and never stops.
    static void Assert(bool /*condition*/, std::string_view /*message*/ = {},
                       const engine::Object* /*context*/ = nullptr) {}

private:
    static std::string_view Compose(std::string_view message) { return message; }

    /// The object that a message is about may follow it; the console shows the text only.
    template <std::derived_from<engine::Object> Context>
    static std::string_view Compose(std::string_view message, Context* /*context*/) {
        return message;
    }

    template <class... Args>
    static std::string Compose(std::string_view message, const Args&... arguments) {
        return engine::Format(message, arguments...);
    }
};

}  // namespace Bastrel
