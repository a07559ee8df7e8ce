#include "framework/resource/update/version_list_checker.h"

#include "engine/base/files.h"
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

bool Checker::DoCheck(int latestVersion, uint32_t latestVersionListCrc) {
    const std::string path = _resources.ReadWriteFile(VersionListFilename);
    _resources.SetInternalVersion(latestVersion);
    const auto file = engine::ReadFile(path);
    if (!file) {
        Log::Info("Latest internal version is '{0}', local version is not exist.", latestVersion);
        return true;
    }
    if (IsLatest(*file, latestVersion, latestVersionListCrc)) return false;
    std::remove(path.c_str());
    return true;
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

void Checker::DoUpdate(uint32_t crc) {
    _crc = crc;
    Mod::Download->RemoveTask(_taskId);
    _taskId = Mod::Download->AddTask(_resources.ReadWriteFile(VersionListFilename),
                                     _resources.RemoteFile(VersionListFilename, crc), this);
}

void Checker::OnDownloadSuccess(const DownloadMod::SuccessEventArgs& e) {
    if (e.TaskId != _taskId) return;
    const uint32_t crc = ChecksumOf(engine::ReadFile(e.Path).value_or(engine::Bytes{}));
    if (crc == _crc) return _resources.OnVersionListUpdateSuccess(e.Path, e.Uri);
    std::remove(e.Path.c_str());
    const std::string message = engine::Format(
        "Latest version list crc error, need '{0:X8}', file hash is '{1:X8}'.", _crc, crc);
    Mod::Event->Fire(
        this, DownloadMod::FailureEventArgs::Make(e.TaskId, e.Path, e.Uri, message, e.UserData));
}

void Checker::OnDownloadFailure(const DownloadMod::FailureEventArgs& e) {
    if (e.TaskId != _taskId) return;
    std::remove(e.Path.c_str());
    _resources.OnVersionListUpdateFailure(e.Uri, e.Message);
}

}  // namespace Bastrel
