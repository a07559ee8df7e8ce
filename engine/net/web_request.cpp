#include "engine/net/web_request.h"

#include <curl/curl.h>

#include "engine/base/format.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 10;
constexpr long kFirstErrorStatus = 400;

size_t AppendTo(char* data, size_t, size_t count, void* bytes) {
    auto& response = *static_cast<Bytes*>(bytes);
    response.insert(response.end(), data, data + count);
    return count;
}

}  // namespace

struct WebRequest::Transfer {
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
};

WebRequest::WebRequest(const WebRequestOptions& options)
    : m_Transfer(std::make_unique<Transfer>()) {
    for (const auto& [name, value] : options.headers) {
        const std::string line = name + ": " + value;
        if (line.find_first_of("\r\n") != line.npos) {
            m_Error = "A header holds a line break.";
            m_Transfer.reset();
            return;
        }
        m_Transfer->headers = curl_slist_append(m_Transfer->headers, line.c_str());
    }

    CURL* easy = m_Transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, options.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_Transfer->headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendTo);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &m_Response);
    if (options.body) {
        const std::string body(options.body->begin(), options.body->end());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.data());
    }
    curl_multi_add_handle(m_Transfer->multi, easy);
}

WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
    if (!m_Transfer) return true;
    int count = 0;
    const CURLMcode progress = curl_multi_perform(m_Transfer->multi, &count);
    const CURLMsg* ending = curl_multi_info_read(m_Transfer->multi, &count);
    if (progress == CURLM_OK && !ending) return false;

    long status = 0;
    curl_easy_getinfo(m_Transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    m_Status = static_cast<int>(status);
    if (!ending)
        m_Error = curl_multi_strerror(progress);
    else if (ending->data.result != CURLE_OK)
        m_Error = curl_easy_strerror(ending->data.result);
    else if (status >= kFirstErrorStatus)
        m_Error = Format("HTTP status {0}", status);
    m_Transfer.reset();
    return true;
}

}  // namespace engine
