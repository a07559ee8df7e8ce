#include "engine/assets/bundle_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

std::string Reason(int error) { return std::generic_category().message(error) + "."; }

}  // namespace

BundleFile::BundleFile(const std::string& path)
    : m_Descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat facts {};
    if (m_Descriptor < 0 || fstat(m_Descriptor, &facts) != 0) {
        const int error = errno;
        if (m_Descriptor >= 0) close(m_Descriptor);
        throw DataError(Reason(error));
    }
    if (!S_ISREG(facts.st_mode)) {
        close(m_Descriptor);
        throw DataError("It is not a file.");
    }
    m_Size = static_cast<size_t>(facts.st_size);
}

BundleFile::~BundleFile() { close(m_Descriptor); }

Bytes BundleFile::ReadAt(size_t offset, size_t count) const {
    if (offset > m_Size || count > m_Size - offset) throw DataError("It is cut short.");
    Bytes bytes(count);
    ReadInto(offset, bytes);
    return bytes;
}

void BundleFile::ReadInto(size_t offset, std::span<uint8_t> bytes) const {
    if (offset > m_Size || bytes.size() > m_Size - offset) throw DataError("It is cut short.");
    // Unlike a stream's position, pread's offset is this call's own, so threads may read at once.
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t read = pread(m_Descriptor, bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(offset + done));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) throw DataError("It cannot be read.");
        done += static_cast<size_t>(read);
    }
}

Bytes StoredBytes::Read() const {
    Bytes bytes = file->ReadAt(offset, size);
    if (Crc32(bytes) != crc) throw DataError("Its file has changed since it was loaded.");
    return bytes;
}

}  // namespace engine
