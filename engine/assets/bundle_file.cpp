/*
 * Reads ranges of a bundle's file by position. Reads that the system refuses throw FileOutOfReach,
 * while a file that is too short throws DataError. StoredBytes reads through a shared BundleFile
 * and compares the result with the checksum it carries.
 */
#include "engine/assets/bundle_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

BundleFile::BundleFile(const std::string& path) {
    OpenedFile opened = OpenRegularFile(path, O_RDONLY);
    if (!opened) {
        std::string reason = opened.reason + ".";
        // The cast matters, because toupper is undefined for a negative char.
        reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
        if (opened.fault == FileFault::OutOfReach) throw FileOutOfReach(reason);
        throw DataError(reason);
    }
    m_Size = opened.size;
    m_File = std::move(opened.file);
}

Bytes BundleFile::ReadAt(size_t offset, size_t count) const {
    // Subtracting keeps a huge count from wrapping round, and testing first keeps a false one from
    // being allocated.
    if (offset > m_Size || count > m_Size - offset) throw DataError("It is cut short.");
    Bytes bytes(count);
    ReadInto(offset, bytes);
    return bytes;
}

void BundleFile::ReadInto(size_t offset, std::span<uint8_t> bytes) const {
    if (offset > m_Size || bytes.size() > m_Size - offset) throw DataError("It is cut short.");
    // Unlike a stream's position, pread's offset is this call's own, so threads may read at once.
    for (size_t done = 0; done < bytes.size();) {
        // pread may return fewer bytes than it was asked for, so each turn continues after those
        // already read.
        const ssize_t read = pread(m_File.Get(), bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(offset + done));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0)
            throw FileOutOfReach(std::string("It cannot be read: ") + strerror(errno) + ".");
        // The range was within the size found at opening, so the file has shrunk since.
        if (read == 0) throw DataError("It is cut short.");
        done += static_cast<size_t>(read);
    }
}

Bytes StoredBytes::Read() const {
    Bytes bytes = file->ReadAt(offset, size);
    if (Crc32(bytes) != crc) throw DataError("Its file has changed since it was loaded.");
    return bytes;
}

}  // namespace engine
