#pragma once

#include <sys/resource.h>

#include <cstddef>

/// The most memory this process has held at once, in bytes.
inline size_t PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<size_t>(usage.ru_maxrss) * 1024;
}
