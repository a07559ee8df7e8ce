#include "engine/base/console.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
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

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct KeptLog {
    std::mutex lock;
    std::unique_ptr<std::FILE, FileCloser> file;
    int64_t bytesLeft = 0;
};

// Outlives every static, since a static's destructor may still write. Lines reach the file as they
// are written, so nothing waits to be flushed at the end.
KeptLog& Kept() {
    static auto* kept = new KeptLog;
    return *kept;
}

/// The number of bytes written.
int Print(std::FILE* to, Severity severity, std::string_view text) {
    constexpr const char* kLabels[] = {"", "warning: ", "error: ", "exception: "};
    return std::fprintf(to, "%s%.*s\n", kLabels[static_cast<int>(severity)],
                        static_cast<int>(text.size()), text.data());
}

/// A file of its own at `path`, never one that was there or that a link there leads to. Null, with
/// errno set, when there is something in the way.
std::FILE* MakeNew(const std::string& path) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0) return nullptr;
    std::FILE* stream = fdopen(file, "w");
    if (!stream) {
        close(file);
        return nullptr;
    }
    // A crash keeps all the lines that led to it.
    setvbuf(stream, nullptr, _IOLBF, 0);
    return stream;
}

}  // namespace

void Console::Write(Severity severity, std::string_view text) {
    if (severity >= lowestPrinted) Print(stderr, severity, text);
    {
        KeptLog& kept = Kept();
        const std::lock_guard guard(kept.lock);
        if (kept.file &&
            (kept.bytesLeft -= std::max(Print(kept.file.get(), severity, text), 0)) <= 0) {
            std::fputs(
                "The log stops here, as it is full. The terminal still shows warnings and "
                "errors.\n",
                kept.file.get());
            kept.file.reset();
        }
    }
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

void Console::KeepIn(const std::string& path, const std::string& previous, int64_t mostBytes) {
    struct stat facts {};
    if (lstat(path.c_str(), &facts) == 0) std::rename(path.c_str(), previous.c_str());
    std::FILE* file = MakeNew(path);
    const int failure = errno;
    {
        KeptLog& kept = Kept();
        const std::lock_guard guard(kept.lock);
        kept.file.reset(file);
        kept.bytesLeft = mostBytes;
    }
    if (!file)
        Warning(fmt::format("The log cannot be kept in '{}' ({}).", path, std::strerror(failure)));
}

}  // namespace engine
