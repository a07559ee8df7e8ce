#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/files.h"

namespace engine {

/// A bundle's file, open for reading by several threads at once. It stays readable for as long as
/// anyone holds it: after its bundle has closed, and after the file has been replaced or removed.
class BundleFile {
public:
    /// Throws DataError, with the system's reason, when it cannot be opened or is not a regular
    /// file, FileOutOfReach when that is for now only; a named pipe in its place is refused at once
    /// rather than waited on.
    explicit BundleFile(const std::string& path);

    size_t Size() const { return m_Size; }

    // These throw DataError when the file is shorter, FileOutOfReach when it cannot be read.
    Bytes ReadAt(size_t offset, size_t count) const;
    void ReadInto(size_t offset, std::span<uint8_t> bytes) const;

private:
    FileDescriptor m_File;
    size_t m_Size = 0;
};

/// Bytes of a loaded asset that were left in its bundle's file, to be read when they are wanted.
struct StoredBytes {
    std::shared_ptr<const BundleFile> file;
    size_t offset = 0;
    size_t size = 0;
    uint32_t crc = 0;  ///< Of the bytes as they were loaded.

    /// Throws DataError when they cannot be read, or are no longer those that were loaded.
    Bytes Read() const;
};

}  // namespace engine
