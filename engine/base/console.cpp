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
#include <vector>

#include "engine/base/files.h"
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
    std::string path;  ///< Of the file; empty when there is none.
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
/// the reason, when there is something in the way.
std::FILE* MakeNew(const std::string& path, std::string& reason) {
    OpenedFile opened = OpenRegularFile(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    std::FILE* stream = opened ? fdopen(opened.file.Get(), "w") : nullptr;
    if (!stream) {
        reason = opened ? std::strerror(errno) : opened.reason;
        return nullptr;
    }
    opened.file.Release();
    // A crash keeps all the lines that led to it.
    setvbuf(stream, nullptr, _IOLBF, 0);
    return stream;
}

/// Sets aside what is not a file in the place of a log, and adds to `warnings` what was there and
/// where it went. False, with the reason, when it cannot be moved.
bool SetAsideWhatIsInTheWay(const std::string& path, std::vector<std::string>& warnings,
                            std::string& reason) {
    try {
        if (auto warning = SetAsideIfNotAFile(path, "unreadable"))
            warnings.push_back(std::move(*warning));
        return true;
    } catch (const std::system_error& failure) {
        reason = failure.what();
        return false;
    }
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
    // The last run's log becomes the previous one. Anything else in the place of either is kept
    // aside, so that it never takes the place of a log for good.
    std::vector<std::string> warnings;
    std::string reason;
    struct stat facts {};
    bool isClear = SetAsideWhatIsInTheWay(path, warnings, reason);
    if (isClear && lstat(path.c_str(), &facts) == 0) {
        isClear = SetAsideWhatIsInTheWay(previous, warnings, reason);
        if (isClear && std::rename(path.c_str(), previous.c_str()) != 0) {
            reason =
                fmt::format("the last log cannot become '{}': {}", previous, std::strerror(errno));
            isClear = false;
        }
    }
    std::FILE* file = isClear ? MakeNew(path, reason) : nullptr;
    {
        KeptLog& kept = Kept();
        const std::lock_guard guard(kept.lock);
        kept.file.reset(file);
        kept.path = file ? path : "";
        kept.bytesLeft = mostBytes;
    }
    for (const std::string& warning : warnings) Warning(warning);
    if (!file) Warning(fmt::format("The log cannot be kept in '{}' ({}).", path, reason));
}

std::string Console::KeptIn() {
    KeptLog& kept = Kept();
    const std::lock_guard guard(kept.lock);
    return kept.path;
}

}  // namespace engine
