#include "platform/desktop/analytics_log.h"

#include <filesystem>
#include <fstream>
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

    std::ofstream file(m_Path, std::ios::app | std::ios::binary);
    file << table << '\t' << record << '\n' << std::flush;
    if (!file && !std::exchange(m_HasWarned, true))
        engine::Console::Warning("Cannot write " + m_Path + "; its records are dropped.");
}

}  // namespace platform
