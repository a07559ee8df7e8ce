/*
 * Reads facts about the computer and this process from system calls and from text files of the
 * kernel and the distribution. A file or key that is absent gives an empty text, which then
 * becomes 0 or leaves the field's default.
 */
#include "engine/host/machine.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/bytes.h"
#include "engine/base/text.h"

namespace engine {
namespace {

/// What follows `key` and its separator on the first line that begins with it.
std::string Entry(const char* path, std::string_view key = {}) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // Every line begins with an empty key, so without one the first line of the file is the
        // answer.
        if (!line.starts_with(key)) continue;
        // Skips the separator in its various forms: "MemTotal:   16384 kB" gives "16384 kB", and a
        // quoted value loses its quotes, the closing one below.
        const size_t start = line.find_first_not_of(" \t:=\"", key.size());
        if (start == line.npos) break;
        return line.substr(start, line.find_last_not_of(" \"") + 1 - start);
    }
    return {};
}

int64_t Kilobytes(const char* path, std::string_view key) {
    // atoll stops at the unit, so "16384 kB" gives 16384 * 1024 = 16777216, and an empty entry
    // gives 0.
    return std::atoll(Entry(path, key).c_str()) * 1024;
}

}  // namespace

MachineFacts MachineFacts::Read() {
    utsname names{};
    uname(&names);
    MachineFacts facts{
        .name = names.nodename,
        .systemFamily = names.sysname,
        .system = fmt::format("{} {}", Entry("/etc/os-release", "PRETTY_NAME"), names.release),
        .processor = Entry("/proc/cpuinfo", "model name"),
        .processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
        .memoryBytes = Kilobytes("/proc/meminfo", "MemTotal"),
        .batteryStatus = Entry("/sys/class/power_supply/BAT0/status")};
    // Only a checksum of the id with a prefix is kept, as eight hexadecimal digits; without an id
    // the field stays empty.
    if (const std::string id = Entry("/etc/machine-id"); !id.empty())
        facts.uniqueId = fmt::format("{:08x}", Crc32(AsBytes("corvane" + id)));
    if (const auto megahertz = TryParseFloat(Entry("/proc/cpuinfo", "cpu MHz")))
        facts.processorMegahertz = static_cast<int>(*megahertz);
    // A capacity of 87 becomes 0.87; when there is none, the level stays at -1.
    if (const auto percent = TryParseFloat(Entry("/sys/class/power_supply/BAT0/capacity")))
        facts.batteryLevel = *percent / 100;
    return facts;
}

MemoryUse MemoryUse::Read() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped on their own, outside the arena, so hblkhd is added to both the used
    // and the reserved size.
    return {static_cast<int64_t>(heap.uordblks + heap.hblkhd),
            static_cast<int64_t>(heap.arena + heap.hblkhd), Kilobytes("/proc/self/status", "VmRSS"),
            Kilobytes("/proc/self/status", "VmHWM")};
}

}  // namespace engine
