#include "platform/desktop/analytics_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "engine/base/console.h"
#include "engine/base/files.h"
#include "engine/base/format.h"

namespace platform {

namespace {

/// The log at `path`, opened to add to it: never through a link, and never waited on. What stands
/// in its place is set aside, with a warning, as it is for the kept log. Empty, with the reason,
/// when it cannot be opened.
engine::OpenedFile OpenToAdd(const std::string& path, std::string& failure) {
    const auto open = [&] {
        return engine::OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW);
    };
    engine::OpenedFile file = open();
    if (file.fault == engine::FileFault::NotAFile) {
        try {
            if (const auto warning = engine::SetAsideIfNotAFile(path, "unreadable")) {
                engine::Console::Warning(*warning);
                file = open();
            }
        } catch (const std::system_error& inTheWay) {
            failure = inTheWay.what();
            return file;
        }
    }
    if (!file) failure = file.reason;
    return file;
}

}  // namespace

AnalyticsLog::AnalyticsLog(const std::string& folder)
    : m_Path(folder.empty() ? "" : folder + "/analytics.log") {}

void AnalyticsLog::Append(std::string_view table, std::string_view record) {
    if (m_Path.empty()) return;
    std::string failure;
    engine::OpenedFile file = OpenToAdd(m_Path, failure);
    if (file && file.size >= kMaxBytes) {
        // A full file that stays would grow without bound; a folder where the last one goes would
        // keep it for good.
        file = {};
        const std::string old = m_Path + ".old";
        try {
            if (const auto warning = engine::SetAsideIfNotAFile(old, "unreadable"))
                engine::Console::Warning(*warning);
            if (std::rename(m_Path.c_str(), old.c_str()) != 0)
                failure = engine::Format("it cannot become {0} ({1})", old, std::strerror(errno));
            else
                file = OpenToAdd(m_Path, failure);
        } catch (const std::system_error& inTheWay) {
            failure = inTheWay.what();
        }
    }

    const std::string line = std::string(table).append("\t").append(record).append("\n");
    if (file && write(file.file.Get(), line.data(), line.size()) != std::ssize(line))
        failure = std::strerror(errno);
    if (!failure.empty() && !std::exchange(m_HasWarned, true))
        engine::Console::Warning(
            engine::Format("Cannot write {0} ({1}); its records are dropped.", m_Path, failure));
}

}  // namespace platform
