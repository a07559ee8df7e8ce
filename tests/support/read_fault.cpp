/*
 * Defines read, pread and pread64 for the test program, and passes each call on to the next
 * definition unless its descriptor is open on the faulted file. A ReadFault's constructor notes
 * the file's device and inode and arms the check; its destructor disarms it. This state is shared
 * by the whole process, so a second fault replaces the first.
 */
#include "tests/support/read_fault.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>

// The test program's own read, pread and pread64 stand before the C library's for every library
// that it loads, SQLite included, as a preloaded library's would.
namespace {

struct Fault {
    dev_t device = 0;
    ino_t inode = 0;
    int first = 0;
    int count = 0;
};

std::atomic<bool> armed = false;
Fault fault;
std::atomic<int> reads = 0;

/// Whether this read of `descriptor` is to fail.
bool Fails(int descriptor) {
    if (!armed) return false;
    struct stat facts {};
    if (fstat(descriptor, &facts) != 0 || facts.st_dev != fault.device ||
        facts.st_ino != fault.inode)
        return false;
    // Counted from 1: with `first` 2 and `count` 2, reads 2 and 3 fail and read 4 goes through.
    const int read = ++reads;
    return read >= fault.first &&
           (fault.count == ReadFault::kForGood || read < fault.first + fault.count);
}

template <class Call>
Call Next(const char* name) {
    // RTLD_NEXT looks past this program's own definitions; a plain lookup could find them again
    // and recurse.
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t read(int descriptor, void* into, size_t bytes) {
    static const auto next = Next<ssize_t (*)(int, void*, size_t)>("read");
    if (Fails(descriptor)) return errno = EIO, -1;
    return next(descriptor, into, bytes);
}

ssize_t pread(int descriptor, void* into, size_t bytes, off_t offset) {
    static const auto next = Next<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    if (Fails(descriptor)) return errno = EIO, -1;
    return next(descriptor, into, bytes, offset);
}

ssize_t pread64(int descriptor, void* into, size_t bytes, off64_t offset) {
    static const auto next = Next<ssize_t (*)(int, void*, size_t, off64_t)>("pread64");
    if (Fails(descriptor)) return errno = EIO, -1;
    return next(descriptor, into, bytes, offset);
}

}  // extern "C"

ReadFault::ReadFault(const std::string& path, int first, int count) {
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0) throw std::runtime_error("No file to fail: " + path);
    fault = {facts.st_dev, facts.st_ino, first, count};
    reads = 0;
    // Armed last, so that a thread that sees it set also sees the new file and count.
    armed = true;
}

ReadFault::~ReadFault() { armed = false; }

int ReadFault::Reads() { return reads; }
