#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// Facts about the computer, read when asked. What it does not tell is empty.
struct MachineFacts {
    static MachineFacts Read();

    std::string uniqueId;  ///< For this game only; the machine's own id stays private.
    std::string name;
    std::string systemFamily;
    std::string system;
    std::string processor;
    int processorCount = 0;
    std::optional<int> processorMegahertz;
    int64_t memoryBytes = 0;
    std::string batteryStatus;
    float batteryLevel = -1;  ///< From 0 to 1; below 0 without a battery.
};

/// The memory of this process, in bytes.
struct MemoryUse {
    static MemoryUse Read();

    int64_t heapUsed = 0;
    int64_t heapReserved = 0;
    int64_t resident = 0;
    int64_t peakResident = 0;
};

}  // namespace engine
