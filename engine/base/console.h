#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace engine {

enum class Severity { Info, Warning, Error, Exception };

/// Where every message of the program ends up. Any thread may write.
class Console {
public:
    static void Write(Severity severity, std::string_view text);
    static void Info(std::string_view text) { Write(Severity::Info, text); }
    static void Warning(std::string_view text) { Write(Severity::Warning, text); }
    static void Error(std::string_view text) { Write(Severity::Error, text); }
    static void Exception(const std::exception& exception);

    /// Raised on the main thread for every message: at once for the main thread's own, at the
    /// next Flush for those of other threads.
    static Signal<Severity, std::string_view>& Written();
    static void Flush();

    /// Messages below this severity are announced but not printed on standard error. At first all
    /// are printed.
    static void PrintFrom(Severity lowest);

    /// From now on every message, whatever its severity, also goes to `path`, which is made anew:
    /// the file that was there is first moved to `previous`. What is not a file (a folder, a pipe,
    /// a device, a link) in the place of either is set aside beside it as `path.unreadable-1` (the
    /// first free number), with a warning. When the file cannot be made, a warning says why and
    /// messages are only printed. The file stays open to the end of the program, or until the
    /// next call. Once the file holds `mostBytes`, a last line says so and it takes no more, so
    /// that a message repeated every frame cannot fill the disk.
    static void KeepIn(const std::string& path, const std::string& previous,
                       int64_t mostBytes = kMostKeptBytes);

    /// The file that KeepIn made, while messages go to it; empty when there is none.
    static std::string KeptIn();

    static constexpr int64_t kMostKeptBytes = 64 << 20;  ///< Hours of play log a few hundred KiB.
};

/// Runs `callback`; an exception out of it is logged, so that one fault does not end the frame.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        Console::Exception(exception);
    }
}

}  // namespace engine
