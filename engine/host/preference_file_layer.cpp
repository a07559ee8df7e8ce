#include "engine/host/preference_file_layer.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

#include "engine/base/console.h"
#include "engine/base/files.h"

namespace engine {
namespace {

/// SQLite seeds its chance from the first, and puts the second into a descriptor below 3 that it
/// was given, so that no store takes a number that is written to as standard output.
constexpr std::string_view kDevicesOfItsOwn[] = {"/dev/urandom", "/dev/null"};

thread_local std::optional<std::string> refusal;

bool IsADeviceOfItsOwn(const char* path, const struct stat& facts) {
    if (!S_ISCHR(facts.st_mode)) return false;
    for (const std::string_view device : kDevicesOfItsOwn)
        if (path == device) return true;
    return false;
}

/// Opens as SQLite asks, but never waits: a named pipe or a terminal in a file's place would hold
/// the open until something comes to its other end, also one that appears after it was checked.
int OpenWithoutWaiting(const char* path, int flags, int mode) {
    const int file = open(path, flags | O_NONBLOCK, static_cast<mode_t>(mode));
    if (file < 0) return file;
    struct stat facts {};
    if (fstat(file, &facts) != 0) {
        const int error = errno;
        close(file);
        errno = error;
        return -1;
    }
    if (S_ISREG(facts.st_mode) || S_ISDIR(facts.st_mode) || IsADeviceOfItsOwn(path, facts)) {
        fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
        return file;
    }
    close(file);
    refusal = NotARegularFile(path).value_or("it is not a file");
    errno = EINVAL;
    return -1;
}

}  // namespace

std::optional<std::string> TakeRefusal() { return std::exchange(refusal, std::nullopt); }

void InstallPreferenceFileLayer() {
    [[maybe_unused]] static const bool installed = [] {
        sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        const auto open = reinterpret_cast<sqlite3_syscall_ptr>(&OpenWithoutWaiting);
        const bool done = system && system->iVersion >= 3 &&
                          system->xSetSystemCall(system, "open", open) == SQLITE_OK;
        if (!done) Console::Warning("SQLite's way of opening files cannot be set.");
        return done;
    }();
}

}  // namespace engine
