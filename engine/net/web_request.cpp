#include "engine/net/web_request.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/base/console.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 16;
constexpr int kFirstErrorCode = 400;
/// How many names of a partial file that cannot be opened now are passed over before the download
/// fails.
constexpr int kMostPartialNamesOutOfReach = 100;

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

/// A file that is written under another name, and removed unless it is kept.
class PartialFile {
public:
    explicit PartialFile(std::string path) : m_Path(std::move(path)) {
        // The lock tells the file of a running download from one that a killed game left behind.
        // What is not a file of ours under a name (a named pipe, a folder, a link), or cannot be
        // opened now (another user's), is passed over as a download's file in use is.
        for (int number = 1, outOfReach = 0; !m_File; ++number) {
            m_PartialPath = fmt::format("{}.partial-{}", m_Path, number);
            OpenedFile opened =
                OpenRegularFile(m_PartialPath, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW);
            if (opened.fault == FileFault::NotAFile) continue;
            // In a folder closed to us, or on a failing disk, no name would do.
            if (opened.fault == FileFault::OutOfReach && ++outOfReach < kMostPartialNamesOutOfReach)
                continue;
            if (!opened) {
                m_Reason = opened.reason;
                return;
            }
            if (flock(opened.file.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) continue;
            if (ftruncate(opened.file.Get(), 0) != 0) {
                m_Reason = std::strerror(errno);
                return;
            }
            m_File.reset(fdopen(opened.file.Get(), "ab"));
            if (!m_File) {
                m_Reason = std::strerror(errno);
                return;
            }
            opened.file.Release();
        }
    }
    ~PartialFile() {
        if (m_File) std::remove(m_PartialPath.c_str());
    }

    /// Why no file could be written; empty when one is.
    const std::string& Reason() const { return m_Reason; }

    bool Append(ByteView bytes) {
        return m_File && std::fwrite(bytes.data(), 1, bytes.size(), m_File.get()) == bytes.size();
    }

    /// Puts the file in its place. What is not a file there (a folder, a named pipe, a link) is
    /// set aside first, with a warning: it would fail every download of the file, and what a link
    /// leads to is not the download's to replace. Nothing, or why the file cannot be kept.
    std::optional<std::string> Keep() {
        if (!m_File) return m_Reason;
        if (std::fflush(m_File.get()) != 0) return std::strerror(errno);
        try {
            if (const auto warning = SetAsideIfNotAFile(m_Path, "unreadable"))
                Console::Warning(*warning);
        } catch (const std::system_error& inTheWay) {
            return inTheWay.what();
        }
        if (std::rename(m_PartialPath.c_str(), m_Path.c_str()) != 0) return std::strerror(errno);
        m_File.reset();
        return std::nullopt;
    }

private:
    std::string m_Path;
    std::string m_PartialPath;
    std::string m_Reason;
    std::unique_ptr<std::FILE, FreeWith<std::fclose>> m_File;
};

}  // namespace

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        const bool plain = c < 128 && (std::isalnum(c) || Contains("-._~", std::string(1, c)));
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::string WebForm::Encode() const {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields)
        pairs.push_back(UrlEncode(name) + "=" + UrlEncode(value));
    return Join(pairs, "&");
}

class WebRequest::Transfer {
public:
    explicit Transfer(Options options) : m_Options(std::move(options)) {
        if (!m_Options.file.empty()) m_File.emplace(m_Options.file);
        if (m_File && !m_File->Reason().empty())
            Fail(fmt::format("Cannot write '{}' ({}).", m_Options.file, m_File->Reason()));
        for (const auto& [name, value] : m_Options.headers) {
            const std::string line = name + ": " + value;
            if (line.find_first_of("\r\n") != line.npos) Fail("A header holds a line break.");
            m_Headers.reset(curl_slist_append(m_Headers.release(), line.c_str()));
        }

        CURL* easy = m_Easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, ReplaceAll(m_Options.uri, " ", "%20").c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(m_Options.timeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t{m_Options.mostBytes});
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_Headers.get());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBytes);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (m_Options.post) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             curl_off_t{std::ssize(*m_Options.post)});
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, m_Options.post->data());
        }
        curl_multi_add_handle(m_Multi.get(), easy);
    }

    ~Transfer() { curl_multi_remove_handle(m_Multi.get(), m_Easy.get()); }

    void Advance() {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(m_Multi.get(), &count); code != CURLM_OK)
            return Fail(curl_multi_strerror(code));
        const CURLMsg* ended = curl_multi_info_read(m_Multi.get(), &count);
        if (!ended) return;
        if (m_TooLong || ended->data.result == CURLE_FILESIZE_EXCEEDED)
            return Fail(
                fmt::format("More than the {} bytes expected arrived.", m_Options.mostBytes));
        if (ended->data.result != CURLE_OK) return Fail(curl_easy_strerror(ended->data.result));
        status = Info<long>(CURLINFO_RESPONSE_CODE) >= kFirstErrorCode ? Status::HttpError
                                                                       : Status::Done;
        if (status != Status::Done || !m_File || received == 0) return;
        if (const auto cannot = m_File->Keep())
            Fail(fmt::format("Cannot write '{}' ({}).", m_Options.file, *cannot));
    }

    template <class T>
    T Info(CURLINFO what) const {
        T value = 0;
        curl_easy_getinfo(m_Easy.get(), what, &value);
        return value;
    }

    Status status = Status::Running;
    std::string error;
    int64_t received = 0;
    Bytes body;

private:
    static size_t OnBytes(char* data, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const ByteView bytes = AsBytes({data, count});
        // A length that the sender announces is refused at once; one that it does not, here.
        if (transfer.received + static_cast<int64_t>(count) > transfer.m_Options.mostBytes) {
            transfer.m_TooLong = true;
            return 0;
        }
        if (!transfer.m_File)
            transfer.body.insert(transfer.body.end(), bytes.begin(), bytes.end());
        else if (!transfer.m_File->Append(bytes))
            return 0;
        transfer.received += static_cast<int64_t>(count);
        return count;
    }

    void Fail(std::string reason) {
        status = Status::NetworkError;
        error = std::move(reason);
    }

    Options m_Options;
    bool m_TooLong = false;
    std::optional<PartialFile> m_File;
    std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> m_Headers;
    std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> m_Easy{curl_easy_init()};
    std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> m_Multi{curl_multi_init()};
};

WebRequest::WebRequest(Options options)
    : m_Transfer(std::make_unique<Transfer>(std::move(options))) {}

WebRequest::~WebRequest() = default;

WebRequest::Status WebRequest::Poll() {
    if (m_Transfer->status == Status::Running) m_Transfer->Advance();
    return m_Transfer->status;
}

const std::string& WebRequest::Error() const { return m_Transfer->error; }
int64_t WebRequest::ReceivedBytes() const { return m_Transfer->received; }
const Bytes& WebRequest::Body() const { return m_Transfer->body; }

int WebRequest::ResponseCode() const {
    return static_cast<int>(m_Transfer->Info<long>(CURLINFO_RESPONSE_CODE));
}

float WebRequest::Progress() const {
    const auto length = m_Transfer->Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    return length > 0 ? static_cast<float>(ReceivedBytes()) / static_cast<float>(length) : 0;
}

}  // namespace engine
