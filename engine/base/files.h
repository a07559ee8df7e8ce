#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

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
    int error = 0;       ///< The errno of the failure; EINVAL for something that is not a file.
    std::string reason;  ///< The system's words, or what is there: "it is a socket, not a file",
                         ///< or, not followed, "it is a link, not a file".
    size_t size = 0;     ///< Bytes in the file when it was opened.

    explicit operator bool() const { return static_cast<bool>(file); }
};

/// A file that cannot be opened or read now, though its bytes may be whole: no permission, no
/// descriptors left, an I/O error. It is no sign of damage, and what it names is to be kept.
struct FileOutOfReach : DataError {
    using DataError::DataError;
};

/// Opens `path` as open(2) does with `flags` and `mode` (O_CLOEXEC is added), but never waits: a
/// named pipe or a terminal in a file's place would hold the open until something comes to its
/// other end. Keeps only a regular file; what a link leads to counts. The descriptor is left
/// blocking, as an ordinary file's is.
OpenedFile OpenRegularFile(const std::string& path, int flags, unsigned mode = 0644);

/// Whether a link at a path counts as what it leads to.
enum class Links { Followed, NotFollowed };

/// Why what is at `path` is not a regular file ("it is a folder, not a file"); nothing when it is
/// one, when nothing is there, or when what a link leads to cannot be looked at now. Not followed,
/// a link is "it is a link, not a file".
std::optional<std::string> NotARegularFile(const std::string& path, Links links = Links::Followed);

/// `path` with the first number that names nothing yet, for what is set aside of the kind:
/// "preferences.db.unreadable-1". With each of `beside` after it, that name must name nothing too,
/// as for the files that SQLite keeps beside a store. A name that cannot be looked at now (an I/O
/// error, no permission) may name something, and is passed over. Throws std::system_error when no
/// name can be looked at.
std::string FreeName(const std::string& path, std::string_view kind,
                     std::span<const char* const> beside = {});

/// Moves what is at `path` to FreeName(path, kind, beside), and with it what is at `path` followed
/// by each of `beside`: all of them go to one name, and none takes the place of anything. Nothing
/// when nothing was there. Throws std::system_error when they cannot be moved; each is then left
/// where it was.
std::optional<std::string> MoveAside(const std::string& path, std::string_view kind,
                                     std::span<const char* const> beside = {});

/// Moves what stands at `path` and is not a regular file (a folder, a pipe, a device, a link,
/// unless `links` are followed) aside, as MoveAside does. Nothing when nothing had to move, else a
/// sentence that says what was there and where it went. Throws std::system_error, saying what is
/// in the way, when it cannot be moved.
std::optional<std::string> SetAsideIfNotAFile(const std::string& path, std::string_view kind,
                                              Links links = Links::NotFollowed);

/// The whole file; nothing when it cannot be read, or is not a regular file.
std::optional<Bytes> ReadFile(const std::string& path);

/// A whole file that was read, or why it could not be.
struct FileBytes {
    std::optional<Bytes> bytes;
    std::string reason;  ///< As OpenRegularFile tells it, or "it has 9 bytes, more than 5".
    /// What kept it from being read: as OpenRegularFile tells it, OutOfReach for a read that
    /// failed (EIO, ENOMEM…). None for a file that is too large, which its bytes are to blame for.
    FileFault fault = FileFault::None;
};

/// The whole file, when it is a regular file of at most `mostBytes`; a larger one is not read.
/// One that there is not enough memory for now is out of reach.
FileBytes ReadFileWithin(const std::string& path, size_t mostBytes);

/// Makes the file at `path`, which must name nothing, in one step, as WriteFile does; what is
/// there, or comes there meanwhile, is never written over: std::system_error then says so.
void WriteNewFile(const std::string& path, ByteView bytes);

/// How far a file was read through.
struct FileReadThrough {
    std::optional<size_t> size;  ///< Its bytes, to its end; nothing when it could not be read.
    std::string reason;          ///< As ReadFileWithin tells it.
    FileFault fault = FileFault::None;
};

/// Reads the file at `path` through to its end, in pieces of which one is held at a time however
/// large it is: whether every byte of it can be read now. Its holes, which hold nothing written,
/// are passed over.
FileReadThrough ReadThrough(const std::string& path);

/// Replaces the file in one step, making its folders first: a kill leaves the old content or the
/// new. The new content goes into a file of its own, made as PATH.partial: never one that is there
/// or that a link there leads to. A file that an earlier write left there is removed, and anything
/// else there is set aside with a warning, as SetAsideIfNotAFile does. Throws std::system_error,
/// naming the path.
void WriteFile(const std::string& path, ByteView bytes);

}  // namespace engine
