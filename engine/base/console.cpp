#include "engine/base/console.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/base/type.h"

namespace engine {
namespace {

struct Message {
    Severity severity;
    std::string text;
};

const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<Severity> lowestPrinted = Severity::Info;
std::mutex backlogLock;
std::vector<Message> backlog;

void Print(Severity severity, std::string_view text) {
    constexpr const char* kLabels[] = {"", "warning: ", "error: ", "exception: "};
    std::fprintf(stderr, "%s%.*s\n", kLabels[static_cast<int>(severity)],
                 static_cast<int>(text.size()), text.data());
}

}  // namespace

void Console::Write(Severity severity, std::string_view text) {
    if (severity >= lowestPrinted) Print(severity, text);
    if (std::this_thread::get_id() == mainThread) {
        Written().Emit(severity, text);
    } else {
        const std::lock_guard guard(backlogLock);
        backlog.push_back({severity, std::string(text)});
    }
}

void Console::Exception(const std::exception& exception) {
    Write(Severity::Exception,
          fmt::format("{}: {}", FullTypeName(typeid(exception)), exception.what()));
}

// Outlives every host: whoever watches the log usually starts watching before the host exists.
Signal<Severity, std::string_view>& Console::Written() {
    static auto* written = new Signal<Severity, std::string_view>;
    return *written;
}

void Console::Flush() {
    std::vector<Message> messages;
    {
        const std::lock_guard guard(backlogLock);
        messages.swap(backlog);
    }
    for (const Message& message : messages) Written().Emit(message.severity, message.text);
}

void Console::PrintFrom(Severity lowest) { lowestPrinted = lowest; }

}  // namespace engine
