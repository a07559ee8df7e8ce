#pragma once

#include "framework/resource/resource_mod.h"
#include "framework/resource/web/download_mod.h"

namespace Bastrel {

/// Compares the downloaded version list with the latest resource build, and fetches that one's.
class ResourceMod::VersionListChecker final : public engine::Object {
public:
    /// What a version list goes by: the CRC-32 of the file with its four bytes reversed.
    static uint32_t ChecksumOf(engine::ByteView file);

    explicit VersionListChecker(ResourceMod& resources);
    ~VersionListChecker() override;

    /// True when the latest list must be downloaded; an outdated one is deleted. False when the
    /// local list is the latest, or cannot be read now to tell, and is kept. A length of 0 is not
    /// known.
    bool DoCheck(int latestVersion, uint32_t latestVersionListCrc, int length = 0);
    void DoUpdate(uint32_t crc, int length = 0);

private:
    /// Why the file at `path` cannot be the list, by its size alone; nothing when it may be.
    std::optional<std::string> WrongSize(const std::string& path) const;
    bool IsLatest(engine::ByteView file, int latestVersion, uint32_t latestVersionListCrc) const;
    void OnDownloadSuccess(const DownloadMod::SuccessEventArgs& e);
    void OnDownloadFailure(const DownloadMod::FailureEventArgs& e);

    ResourceMod& _resources;
    uint32_t _crc = 0;
    int _length = 0;
    int _taskId = Task::InvalidId;
};

}  // namespace Bastrel
