#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// analytics.log in a folder: a line for each record, with its table, a tab and its text. A full
/// file becomes analytics.log.old, in place of the last one.
class AnalyticsLog {
public:
    static constexpr uintmax_t kMaxBytes = 1 << 20;

    /// Without a folder it keeps nothing.
    explicit AnalyticsLog(const std::string& folder);

    /// A record that cannot be written is lost; the first such loss warns. Something in the file's
    /// place that is not a file (a named pipe, a device, a folder, a link) is never written to,
    /// through or waited on: it is set aside, with a warning, and a new file takes its place.
    void Append(std::string_view table, std::string_view record);

private:
    std::string m_Path;
    bool m_HasWarned = false;
};

}  // namespace platform
