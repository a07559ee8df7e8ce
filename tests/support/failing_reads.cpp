// A library to preload into a game that a test starts, so that reads of one file fail as a disk
// fails: the read with the number FAILING_READS_AT of the file FAILING_READS_PATH, counted from 1
// over every descriptor open on it, fails with the errno FAILING_READS_ERRNO (EIO by default),
// and with FAILING_READS_FOR_GOOD=1 every read after it too. Each failure says so on standard
// error, so that a test knows that its fault was met. Opening the file, and reading anything else,
// go on as they would.
//
// It calls the system itself rather than the next library's functions, whose lookup allocates
// what the leak sanitizer would report, and its state outlives the program's statics, since
// files are opened and closed as those are destroyed.

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

namespace {

struct Fault {
    std::string path;
    long at = 0;
    int error = EIO;
    bool forGood = false;
};

const Fault& TheFault() {
    static const Fault& fault = *new Fault([] {
        Fault read;
        if (const char* path = std::getenv("FAILING_READS_PATH")) read.path = path;
        if (const char* at = std::getenv("FAILING_READS_AT")) read.at = std::atol(at);
        if (const char* error = std::getenv("FAILING_READS_ERRNO")) read.error = std::atoi(error);
        if (const char* forGood = std::getenv("FAILING_READS_FOR_GOOD"))
            read.forGood = std::strcmp(forGood, "1") == 0;
        return read;
    }());
    return fault;
}

// What the game starts, as the sanitizers' symbolizer, runs as it would.
[[gnu::constructor]] void ForThisProgramOnly() {
    TheFault();
    unsetenv("LD_PRELOAD");
}

std::mutex& WatchedLock() {
    static std::mutex& lock = *new std::mutex;
    return lock;
}
std::set<int>& Watched() {
    static std::set<int>& descriptors = *new std::set<int>;
    return descriptors;
}
std::atomic<long> reads = 0;

int Watch(const char* path, int descriptor) {
    if (descriptor >= 0 && path && !TheFault().path.empty() && TheFault().path == path) {
        const std::lock_guard guard(WatchedLock());
        Watched().insert(descriptor);
    }
    return descriptor;
}

bool IsWatched(int descriptor) {
    const std::lock_guard guard(WatchedLock());
    return Watched().contains(descriptor);
}

/// Whether this read of the descriptor is to fail; counts it when it is of the file.
bool Fails(int descriptor) {
    if (!IsWatched(descriptor)) return false;
    const long number = ++reads;
    const Fault& fault = TheFault();
    if (number != fault.at && !(fault.forGood && number > fault.at)) return false;
    std::fprintf(stderr, "[failing reads] read %ld of '%s' fails: %s\n", number, fault.path.c_str(),
                 std::strerror(fault.error));
    errno = fault.error;
    return true;
}

mode_t ModeOf(int flags, va_list& more) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(more, int)) : 0;
}

int OpenAt(int folder, const char* path, int flags, mode_t mode) {
    return Watch(path, static_cast<int>(syscall(SYS_openat, folder, path, flags, mode)));
}

}  // namespace

// The mode that an open which creates takes after its flags.
#define MODE_AFTER(flags)                    \
    va_list more;                            \
    va_start(more, flags);                   \
    const mode_t mode = ModeOf(flags, more); \
    va_end(more)

extern "C" {

int open(const char* path, int flags, ...) {
    MODE_AFTER(flags);
    return OpenAt(AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    MODE_AFTER(flags);
    return OpenAt(AT_FDCWD, path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    MODE_AFTER(flags);
    return OpenAt(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    MODE_AFTER(flags);
    return OpenAt(folder, path, flags, mode);
}

int close(int descriptor) {
    {
        const std::lock_guard guard(WatchedLock());
        Watched().erase(descriptor);
    }
    return static_cast<int>(syscall(SYS_close, descriptor));
}

ssize_t read(int descriptor, void* bytes, size_t count) {
    if (Fails(descriptor)) return -1;
    return syscall(SYS_read, descriptor, bytes, count);
}

ssize_t pread(int descriptor, void* bytes, size_t count, off_t offset) {
    if (Fails(descriptor)) return -1;
    return syscall(SYS_pread64, descriptor, bytes, count, offset);
}

ssize_t pread64(int descriptor, void* bytes, size_t count, off64_t offset) {
    if (Fails(descriptor)) return -1;
    return syscall(SYS_pread64, descriptor, bytes, count, offset);
}

}  // extern "C"
