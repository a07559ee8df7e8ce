#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"

namespace engine {

using NamedTexts = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes every byte but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

/// Fields to post.
struct WebForm {
    /// "name=value&name=value".
    std::string Encode() const;

    NamedTexts fields;
};

/// One HTTP or HTTPS transfer, which moves on whenever it is polled and is aborted when destroyed.
/// Certificates are verified, and a redirect can lead only to http or https.
class WebRequest {
public:
    /// What a response may hold when its caller knows no better: 64 MiB, more than twice the
    /// whole of the game's assets.
    static constexpr int64_t kMostBytesByDefault = int64_t{64} << 20;
    /// How long a transfer may take when its caller knows no better: ten minutes, an end to a
    /// sender that drips its bytes for ever.
    static constexpr int kLongestSecondsByDefault = 600;

    struct Options {
        std::string uri;

        /// Makes it a POST of those bytes, as an encoded form unless a header says otherwise.
        std::optional<std::string> post;
        NamedTexts headers;
        int timeoutSeconds = kLongestSecondsByDefault;  ///< For the whole transfer; 0 is no limit.

        /// The transfer fails as soon as the body grows past this, or announces that it will.
        int64_t mostBytes = kMostBytesByDefault;

        /// Where the body goes instead of memory. The file appears only when it is complete.
        std::string file;
    };

    enum class Status { Running, Done, NetworkError, HttpError };

    explicit WebRequest(Options options);
    ~WebRequest();

    /// Never blocks.
    Status Poll();

    const std::string& Error() const;  ///< Of a NetworkError.
    int ResponseCode() const;
    int64_t ReceivedBytes() const;

    /// From 0 to 1; 0 while the length is unknown.
    float Progress() const;

    /// What has arrived, unless it goes to a file.
    const Bytes& Body() const;

private:
    class Transfer;
    std::unique_ptr<Transfer> m_Transfer;
};

}  // namespace engine
