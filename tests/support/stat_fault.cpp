/*
 * Defines stat and lstat for the test program, which fail for one path and otherwise pass the call
 * on to the next definition. The constructor of StatFault sets the path, the error and the count
 * before it arms them for the whole process.
 */
#include "tests/support/stat_fault.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstring>

// The test program's own stat and lstat stand before the C library's, as its read does in
// read_fault.cpp.
namespace {

std::atomic<bool> armed = false;
std::string faulted;
int faultError = 0;
std::atomic<int> looks = 0;

bool Fails(const char* path) {
    // The spelling is compared, not the file: with "/d/x" faulted, "/d//x" goes through.
    if (!armed || path == nullptr || faulted != path) return false;
    // Unlike reads, looks have no range: each match fails until disarmed.
    ++looks;
    return true;
}

template <class Call>
Call Next(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int stat(const char* path, struct stat* facts) noexcept {
    static const auto next = Next<int (*)(const char*, struct stat*)>("stat");
    if (Fails(path)) return errno = faultError, -1;
    return next(path, facts);
}

int lstat(const char* path, struct stat* facts) noexcept {
    static const auto next = Next<int (*)(const char*, struct stat*)>("lstat");
    if (Fails(path)) return errno = faultError, -1;
    return next(path, facts);
}

}  // extern "C"

StatFault::StatFault(std::string path, int error) {
    faulted = std::move(path);
    faultError = error;
    looks = 0;
    armed = true;
}

StatFault::~StatFault() { armed = false; }

int StatFault::Looks() { return looks; }
