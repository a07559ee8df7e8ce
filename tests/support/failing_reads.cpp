// Reads of one file that fail as a disk fails. The file is the one at the path when the fault is
// armed, known by its device and inode, so that no other spelling of its path, and no rename,
// escapes it; its reads are counted from then on, from 1, over every descriptor open on it. The
// read with the number `at` fails with the errno chosen, and with `forGood` every read after it.
// The first failure says so on standard error, so that a test knows that its fault was met.
//
// The same code serves twice. Within the test program, its read, pread and pread64 stand before
// the C library's for every library that it loads, SQLite included, and a FailingReadsHere arms
// it. Preloaded into a game that a test starts, it is armed by the environment: FAILING_READS_PATH,
// FAILING_READS_AT, FAILING_READS_ERRNO (EIO by default) and FAILING_READS_FOR_GOOD=1.
//
// It calls the system itself rather than the next library's functions, whose lookup allocates
// what the leak sanitizer would report, and its state outlives the program's statics, since files
// are read as those are destroyed.

#include "tests/support/failing_reads.h"

#include <sys/stat.h>
#include <sys/syscall.h>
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
    char path[4096] = {};
    std::atomic<long> reads = 0;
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
    if (stat(reads.path.c_str(), &facts) != 0) return false;
    fault.device = facts.st_dev;
    fault.inode = facts.st_ino;
    fault.at = reads.at;
    fault.error = reads.error;
    fault.forGood = reads.forGood;
    std::snprintf(fault.path, sizeof fault.path, "%s", reads.path.c_str());
    fault.reads = 0;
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
    if (!Arm(reads)) std::fprintf(stderr, "[failing reads] no file to fail at '%s'\n", path);
    for (const char* name : {"LD_PRELOAD", "FAILING_READS_PATH", "FAILING_READS_AT",
                             "FAILING_READS_ERRNO", "FAILING_READS_FOR_GOOD"})
        unsetenv(name);
}

/// Whether this read of the descriptor is to fail; counts it when it is of the file.
bool Fails(int descriptor) {
    Fault& fault = TheFault();
    if (!fault.armed) return false;
    struct stat facts {};
    if (syscall(SYS_fstat, descriptor, &facts) != 0 || facts.st_dev != fault.device ||
        facts.st_ino != fault.inode)
        return false;
    const long number = ++fault.reads;
    if (number != fault.at && !(fault.forGood && number > fault.at)) return false;
    if (fault.failed++ == 0)
        std::fprintf(stderr, "[failing reads] read %ld of '%s' fails: %s\n", number, fault.path,
                     std::strerror(fault.error));
    errno = fault.error;
    return true;
}

}  // namespace

FailingReadsHere::FailingReadsHere(const FailingReads& reads) {
    if (!Arm(reads)) throw std::runtime_error("No file to fail at '" + reads.path + "'");
}

FailingReadsHere::~FailingReadsHere() { TheFault().armed = false; }

int FailingReadsHere::Reads() { return static_cast<int>(TheFault().reads); }

int FailingReadsHere::Failed() { return static_cast<int>(TheFault().failed); }

extern "C" {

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
