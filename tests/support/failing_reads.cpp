// Calls on one file that fail as a disk fails. The file is the one at the path when the fault is
// armed, known by its device and inode, so that no other spelling of its path, and no rename,
// escapes it. The calls chosen, its reads over every descriptor open on it, its looks by a name
// that comes to it or both, are counted from then on, from 1. The call with the number `at` fails
// with the errno chosen, and with `forGood` every one after it. The first failure says so on
// standard error, so that a test knows that its fault was met.
//
// The same code serves twice. Within the test program, its read, pread and pread64, and its stat,
// lstat, fstatat and statx with their 64-bit names, stand before the C library's for every library
// that it loads, SQLite and the C++ library included, and a FailingReadsHere arms it. Preloaded
// into a game that a test starts, it is armed by the environment: FAILING_READS_PATH,
// FAILING_READS_AT, FAILING_READS_ERRNO (EIO by default), FAILING_READS_FOR_GOOD=1 and
// FAILING_READS_CALLS (0 reads, the default, 1 looks, 2 both).
//
// It calls the system itself rather than the next library's functions, whose lookup allocates
// what the leak sanitizer would report, and its state outlives the program's statics, since files
// are read as those are destroyed. A look is made before it fails, to tell which file it comes to.

#include "tests/support/failing_reads.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

struct Fault {
    std::atomic<bool> armed = false;
    dev_t device = 0;
    ino_t inode = 0;
    long at = 0;
    int error = EIO;
    bool forGood = false;
    bool reads = true;
    bool looks = false;
    char path[4096] = {};
    std::atomic<long> calls = 0;
    std::atomic<long> failed = 0;
};

Fault& TheFault() {
    static Fault& fault = *new Fault;
    return fault;
}

/// Arms the fault; false when nothing is at the path.
bool Arm(const FailingReads& reads) {
    Fault& fault = TheFault();
    fault.armed = false;
    struct stat facts {};
    if (syscall(SYS_newfstatat, AT_FDCWD, reads.path.c_str(), &facts, 0) != 0) return false;
    fault.device = facts.st_dev;
    fault.inode = facts.st_ino;
    fault.at = reads.at;
    fault.error = reads.error;
    fault.forGood = reads.forGood;
    fault.reads = reads.calls != FailingReads::Calls::Looks;
    fault.looks = reads.calls != FailingReads::Calls::Reads;
    std::snprintf(fault.path, sizeof fault.path, "%s", reads.path.c_str());
    fault.calls = 0;
    fault.failed = 0;
    fault.armed = true;
    return true;
}

// A game that the environment arms, and what it starts, as the sanitizers' symbolizer, runs as it
// would.
[[gnu::constructor]] void ArmedByTheEnvironment() {
    const char* path = std::getenv("FAILING_READS_PATH");
    if (!path) return;
    FailingReads reads{.path = path};
    if (const char* at = std::getenv("FAILING_READS_AT")) reads.at = std::atoi(at);
    if (const char* error = std::getenv("FAILING_READS_ERRNO")) reads.error = std::atoi(error);
    if (const char* forGood = std::getenv("FAILING_READS_FOR_GOOD"))
        reads.forGood = std::strcmp(forGood, "1") == 0;
    if (const char* calls = std::getenv("FAILING_READS_CALLS"))
        reads.calls = static_cast<FailingReads::Calls>(std::atoi(calls));
    if (!Arm(reads)) std::fprintf(stderr, "[failing reads] no file to fail at '%s'\n", path);
    for (const char* name :
         {"LD_PRELOAD", "FAILING_READS_PATH", "FAILING_READS_AT", "FAILING_READS_ERRNO",
          "FAILING_READS_FOR_GOOD", "FAILING_READS_CALLS"})
        unsetenv(name);
}

/// Whether a read or a look (`call`) that came to the file `device` and `inode` is to fail;
/// counts it when that is the armed file.
bool Fails(const char* call, dev_t device, ino_t inode) {
    Fault& fault = TheFault();
    if (device != fault.device || inode != fault.inode) return false;
    const long number = ++fault.calls;
    if (number != fault.at && !(fault.forGood && number > fault.at)) return false;
    if (fault.failed++ == 0)
        std::fprintf(stderr, "[failing reads] %s %ld of '%s' fails: %s\n", call, number, fault.path,
                     std::strerror(fault.error));
    errno = fault.error;
    return true;
}

bool ReadFails(int descriptor) {
    const Fault& fault = TheFault();
    if (!fault.armed || !fault.reads) return false;
    struct stat facts {};
    return syscall(SYS_fstat, descriptor, &facts) == 0 && Fails("read", facts.st_dev, facts.st_ino);
}

/// fstatat(2), failed when it comes to the file.
int Look(int folder, const char* path, struct stat* facts, int flags) {
    if (syscall(SYS_newfstatat, folder, path, facts, flags) != 0) return -1;
    const Fault& fault = TheFault();
    if (fault.armed && fault.looks && Fails("look", facts->st_dev, facts->st_ino)) return -1;
    return 0;
}

}  // namespace

FailingReadsHere::FailingReadsHere(const FailingReads& reads) {
    if (!Arm(reads)) throw std::runtime_error("No file to fail at '" + reads.path + "'");
}

FailingReadsHere::~FailingReadsHere() { TheFault().armed = false; }

int FailingReadsHere::Calls() { return static_cast<int>(TheFault().calls); }

int FailingReadsHere::Failed() { return static_cast<int>(TheFault().failed); }

extern "C" {

ssize_t read(int descriptor, void* bytes, size_t count) {
    if (ReadFails(descriptor)) return -1;
    return syscall(SYS_read, descriptor, bytes, count);
}

ssize_t pread(int descriptor, void* bytes, size_t count, off_t offset) {
    if (ReadFails(descriptor)) return -1;
    return syscall(SYS_pread64, descriptor, bytes, count, offset);
}

ssize_t pread64(int descriptor, void* bytes, size_t count, off64_t offset) {
    if (ReadFails(descriptor)) return -1;
    return syscall(SYS_pread64, descriptor, bytes, count, offset);
}

int stat(const char* path, struct stat* facts) noexcept { return Look(AT_FDCWD, path, facts, 0); }

int lstat(const char* path, struct stat* facts) noexcept {
    return Look(AT_FDCWD, path, facts, AT_SYMLINK_NOFOLLOW);
}

int fstatat(int folder, const char* path, struct stat* facts, int flags) noexcept {
    return Look(folder, path, facts, flags);
}

// The same calls under their 64-bit names: on a 64-bit system, struct stat64 is struct stat.
static_assert(sizeof(struct stat64) == sizeof(struct stat));

int stat64(const char* path, struct stat64* facts) noexcept {
    return stat(path, reinterpret_cast<struct stat*>(facts));
}

int lstat64(const char* path, struct stat64* facts) noexcept {
    return lstat(path, reinterpret_cast<struct stat*>(facts));
}

int fstatat64(int folder, const char* path, struct stat64* facts, int flags) noexcept {
    return fstatat(folder, path, reinterpret_cast<struct stat*>(facts), flags);
}

int statx(int folder, const char* path, int flags, unsigned mask, struct statx* facts) noexcept {
    if (syscall(SYS_statx, folder, path, flags, mask | STATX_INO, facts) != 0) return -1;
    const Fault& fault = TheFault();
    if (fault.armed && fault.looks &&
        Fails("look", makedev(facts->stx_dev_major, facts->stx_dev_minor), facts->stx_ino))
        return -1;
    return 0;
}

}  // extern "C"
