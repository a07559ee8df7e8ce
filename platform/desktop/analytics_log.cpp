#include "platform/desktop/analytics_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/base/console.h"

namespace platform {

AnalyticsLog::AnalyticsLog(const std::string& folder)
    : m_Path(folder.empty() ? "" : folder + "/analytics.log") {}

void AnalyticsLog::Append(std::string_view table, std::string_view record) {
    if (m_Path.empty()) return;
    std::error_code failure;
    if (const auto size = std::filesystem::file_size(m_Path, failure);
        !failure && size >= kMaxBytes)
        std::filesystem::rename(m_Path, m_Path + ".old", failure);

    // Not waiting in the open, where a named pipe would wait for a reader, and writing only to a
    // file.
    const std::string line = std::string(table).append("\t").append(record).append("\n");
    const int file =
        open(m_Path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat facts {};
    const bool written = file >= 0 && fstat(file, &facts) == 0 && S_ISREG(facts.st_mode) &&
                         write(file, line.data(), line.size()) == std::ssize(line);
    if (file >= 0) close(file);
    if (!written && !std::exchange(m_HasWarned, true))
        engine::Console::Warning("Cannot write " + m_Path + "; its records are dropped.");
}

}  // namespace platform
