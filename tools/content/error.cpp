/*
 * Packs a file and line into one int and back, through a locked table of file names that only
 * grows, so origins stay valid for the whole run.
 */
#include "tools/content/error.h"

#include <fmt/core.h>

#include <algorithm>
#include <mutex>

namespace content {
namespace {

constexpr int kLinesPerFile = 1 << 16;

std::mutex filesLock;
// The empty name takes index 0, so origin 0 has no place.
std::vector<std::string> files{""};

}  // namespace

int OriginOf(const std::string& file, int line) {
    const std::lock_guard guard(filesLock);
    auto found = std::ranges::find(files, file);
    if (found == files.end()) found = files.insert(found, file);
    return static_cast<int>(found - files.begin()) * kLinesPerFile +
           std::clamp(line, 0, kLinesPerFile - 1);
}

std::string PlaceOf(int origin) {
    const std::lock_guard guard(filesLock);
    const std::string& file = files.at(origin / kLinesPerFile);
    const int line = origin % kLinesPerFile;
    return line > 0 ? fmt::format("{}:{}", file, line) : file;
}

void FailAt(int origin, const std::string& message) {
    throw Error(fmt::format("{}: error: {}", PlaceOf(origin), message));
}

}  // namespace content
