#pragma once

#include <optional>
#include <string>

#include "engine/base/bytes.h"

namespace engine {

/// An open file descriptor, closed when it goes. Empty when an open failed.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : m_Descriptor(descriptor) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : m_Descriptor(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;

    int Get() const { return m_Descriptor; }
    explicit operator bool() const { return m_Descriptor >= 0; }
    /// Hands the descriptor over to the caller, who closes it.
    int Release();

private:
    int m_Descriptor = -1;
};

/// What kept a file from being opened.
enum class FileFault {
    None,
    Missing,     ///< Nothing is there (ENOENT, or a folder on the way is missing).
    NotAFile,    ///< Something else is there: a folder, a named pipe, a device, a socket.
    OutOfReach,  ///< A file may be there, but not for us now: no permission, no descriptors, I/O.
};

struct OpenedFile {
    FileDescriptor file;  ///< Empty unless `fault` is None.
    FileFault fault = FileFault::None;
    int error = 0;  ///< The errno of the failure; EINVAL for something that is not a file.
    std::string
        reason;  ///< The system's words, or what is there: "it is a named pipe, not a file".

    explicit operator bool() const { return static_cast<bool>(file); }
};

/// Opens `path` as open(2) does with `flags` and `mode` (O_CLOEXEC is added), but never waits: a
/// named pipe or a terminal in a file's place would hold the open until something comes to its
/// other end. Keeps only a regular file; what a link leads to counts. The descriptor is left
/// blocking, as an ordinary file's is.
OpenedFile OpenRegularFile(const std::string& path, int flags, unsigned mode = 0644);

/// Why what is at `path` is not a regular file ("it is a folder, not a file"); nothing when it is
/// one, or when nothing is there.
std::optional<std::string> NotARegularFile(const std::string& path);

/// The whole file; nothing when it cannot be read, or is not a regular file.
std::optional<Bytes> ReadFile(const std::string& path);

/// Replaces the file in one step, making its folders first: a kill leaves the old content or the
/// new. Throws std::system_error, naming the path.
void WriteFile(const std::string& path, ByteView bytes);

}  // namespace engine
