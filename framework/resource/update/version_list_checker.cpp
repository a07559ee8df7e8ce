#include "framework/resource/update/version_list_checker.h"

#include <filesystem>

#include "engine/base/files.h"
#include "engine/net/web_request.h"
#include "framework/core/utility/verifier.h"

namespace Bastrel {

using Checker = ResourceMod::VersionListChecker;

uint32_t Checker::ChecksumOf(engine::ByteView file) {
    return engine::ByteReader(Verifier::GetCrc32(file)).Read<uint32_t>();
}

Checker::VersionListChecker(ResourceMod& resources) : _resources(resources) {
    Mod::Event->Subscribe(this, &VersionListChecker::OnDownloadSuccess);
    Mod::Event->Subscribe(this, &VersionListChecker::OnDownloadFailure);
}

// A download that outlived the checker would put a list in place that nobody has verified.
Checker::~VersionListChecker() {
    if (Mod::Download) Mod::Download->RemoveTask(_taskId);
}

bool Checker::DoCheck(int latestVersion, uint32_t latestVersionListCrc, int length) {
    const std::string path = _resources.ReadWriteFile(VersionListFilename);
    _resources.SetInternalVersion(latestVersion);
    _length = length;
    // A list of the wrong size is outdated, and one that might be huge is not read to say so.
    const engine::FileBytes read = engine::ReadFileWithin(
        path, static_cast<size_t>(_length > 0 ? _length : engine::WebRequest::kMostBytesByDefault));
    if (read.fault == engine::FileFault::Missing) {
        Log::Info("Latest internal version is '{0}', local version is not exist.", latestVersion);
        return true;
    }
    // It may be the latest, and it is not downloaded over: nothing but a list found outdated or
    // damaged is replaced.
    if (read.fault == engine::FileFault::OutOfReach) {
        Log::Warning(
            "Latest internal version is '{0}', local version cannot be read now, and is kept as it "
            "is: {1}.",
            latestVersion, read.reason);
        return false;
    }
    if (const auto wrong = WrongSize(path)) {
        Log::Info("Latest internal version is '{0}', local version is invalid. {1}", latestVersion,
                  *wrong);
    } else if (!read.bytes) {
        Log::Info("Latest internal version is '{0}', local version is invalid: {1}.", latestVersion,
                  read.reason);
    } else if (IsLatest(*read.bytes, latestVersion, latestVersionListCrc)) {
        return false;
    }
    // What is not a file there (a folder, a named pipe, a link) is no list, and is set aside.
    DeleteStoreFile(path);
    return true;
}

std::optional<std::string> Checker::WrongSize(const std::string& path) const {
    std::error_code unknown;
    const auto size = static_cast<int64_t>(std::filesystem::file_size(path, unknown));
    if (unknown) return std::nullopt;
    if (_length > 0 && size != _length)
        return engine::Format("It has {0} bytes, not {1}.", size, _length);
    if (size > engine::WebRequest::kMostBytesByDefault)
        return engine::Format("It has {0} bytes, more than {1}.", size,
                              engine::WebRequest::kMostBytesByDefault);
    return std::nullopt;
}

bool Checker::IsLatest(engine::ByteView file, int latestVersion,
                       uint32_t latestVersionListCrc) const {
    constexpr std::string_view kInvalid =
        "Latest internal version is '{0}', local version is invalid.";
    const std::string& applicable = _resources.ApplicableVersion;
    engine::ByteReader reader(file);
    try {
        if (ChecksumOf(file) != latestVersionListCrc) {
            Log::Info(
                "Latest internal '{0}' CRC of version.dat is different from local version.dat",
                latestVersion);
        } else if (engine::AsText(reader.Take(VersionListHeader.size())) != VersionListHeader) {
            Log::Info(kInvalid, latestVersion);
        } else if (reader.Read<uint8_t>() != VersionListVersion) {
            Log::Info("local version list is invalid.");
        } else {
            const bool applies = engine::AsText(reader.Take(reader.Read<uint8_t>())) == applicable;
            const int localVersion = reader.Read<int32_t>();
            const bool isLatest = applies && localVersion == latestVersion;
            Log::Info(isLatest ? "Applicable version is '{0}', latest internal version is '{1}', "
                                 "local version is up-to-date."
                               : "Applicable version is '{0}', latest internal version is '{1}', "
                                 "local version is '{2}'.",
                      applicable, latestVersion, localVersion);
            return isLatest;
        }
    } catch (const engine::DataError&) {
        Log::Info(kInvalid, latestVersion);
    }
    return false;
}

void Checker::DoUpdate(uint32_t crc, int length) {
    _crc = crc;
    _length = length;
    Mod::Download->RemoveTask(_taskId);
    _taskId = Mod::Download->AddTask(_resources.ReadWriteFile(VersionListFilename),
                                     _resources.RemoteFile(VersionListFilename, crc), this, length);
}

void Checker::OnDownloadSuccess(const DownloadMod::SuccessEventArgs& e) {
    if (e.TaskId != _taskId) return;
    const auto wrong = WrongSize(e.Path);
    // A download that cannot be read back cannot be verified, and is no success.
    const engine::FileBytes read =
        wrong ? engine::FileBytes{}
              : engine::ReadFileWithin(e.Path, engine::WebRequest::kMostBytesByDefault);
    const uint32_t crc = read.bytes ? ChecksumOf(*read.bytes) : 0;
    if (read.bytes && crc == _crc) return _resources.OnVersionListUpdateSuccess(e.Path, e.Uri);
    // One that only cannot be read back now may be whole, and the check judges it by its bytes.
    const bool isOutOfReach = read.fault == engine::FileFault::OutOfReach;
    if (!isOutOfReach) DeleteStoreFile(e.Path);
    const std::string message =
        wrong ? "The version list is wrong. " + *wrong
        : isOutOfReach
            ? engine::Format("The version list cannot be read now, and is kept as it is: {0}.",
                             read.reason)
        : !read.bytes
            ? engine::Format("The version list cannot be read: {0}.", read.reason)
            : engine::Format("Latest version list crc error, need '{0:X8}', file hash is '{1:X8}'.",
                             _crc, crc);
    Mod::Event->Fire(
        this, DownloadMod::FailureEventArgs::Make(e.TaskId, e.Path, e.Uri, message, e.UserData));
}

// A download that fails leaves nothing at its path, and one that fails its checksum was removed on
// arrival: what is there is the list that was, which may be the latest, and is kept.
void Checker::OnDownloadFailure(const DownloadMod::FailureEventArgs& e) {
    if (e.TaskId != _taskId) return;
    _resources.OnVersionListUpdateFailure(e.Uri, e.Message);
}

}  // namespace Bastrel
