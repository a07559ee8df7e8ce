#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/bytes.h"

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebRequestOptions {
    std::string url;            ///< HTTP or HTTPS. Redirects are followed.
    std::optional<Bytes> body;  ///< With one it is a POST, else a GET.
    HttpHeaders headers;
};

/// One request, moved along by Poll without ever blocking. Destroying it aborts it.
class WebRequest {
public:
    explicit WebRequest(const WebRequestOptions& options);
    ~WebRequest();

    /// Call it every frame. True once the request has ended, well or not.
    bool Poll();

    /// Why it failed: a fault of the transport, or a status of 400 or more. Else empty.
    const std::string& Error() const { return m_Error; }
    /// The HTTP status; 0 while there is none.
    int Status() const { return m_Status; }
    const Bytes& Response() const { return m_Response; }

private:
    struct Transfer;

    std::unique_ptr<Transfer> m_Transfer;  ///< Null once it has ended.
    std::string m_Error;
    int m_Status = 0;
    Bytes m_Response;
};

}  // namespace engine
