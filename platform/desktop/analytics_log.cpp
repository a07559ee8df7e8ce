#include "platform/desktop/analytics_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "engine/base/console.h"
#include "engine/base/files.h"
#include "engine/base/format.h"

namespace platform {

AnalyticsLog::AnalyticsLog(const std::string& folder)
    : m_Path(folder.empty() ? "" : folder + "/analytics.log") {}

void AnalyticsLog::Append(std::string_view table, std::string_view record) {
    if (m_Path.empty()) return;
    std::string failure;
    std::error_code unknown;
    if (const auto size = std::filesystem::file_size(m_Path, unknown);
        !unknown && size >= kMaxBytes) {
        // A full file that stays would grow without bound; a folder where the last one goes would
        // keep it for good.
        const std::string old = m_Path + ".old";
        try {
            if (const auto warning = engine::SetAsideIfNotAFile(old, "unreadable"))
                engine::Console::Warning(*warning);
            if (std::rename(m_Path.c_str(), old.c_str()) != 0)
                failure = engine::Format("it cannot become {0} ({1})", old, std::strerror(errno));
        } catch (const std::system_error& inTheWay) {
            failure = inTheWay.what();
        }
    }

    const std::string line = std::string(table).append("\t").append(record).append("\n");
    if (failure.empty()) {
        const engine::OpenedFile file =
            engine::OpenRegularFile(m_Path, O_WRONLY | O_APPEND | O_CREAT);
        if (!file)
            failure = file.reason;
        else if (write(file.file.Get(), line.data(), line.size()) != std::ssize(line))
            failure = std::strerror(errno);
    }
    if (!failure.empty() && !std::exchange(m_HasWarned, true))
        engine::Console::Warning(
            engine::Format("Cannot write {0} ({1}); its records are dropped.", m_Path, failure));
}

}  // namespace platform
