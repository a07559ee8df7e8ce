#include "engine/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/base/console.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a named pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    return "it is not a file";
}

FileFault FaultOf(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return FileFault::Missing;
        case EISDIR:
        case ENXIO:  // A named pipe opened for writing with no reader, or a device with none.
        case ELOOP:  // O_NOFOLLOW met a link.
            return FileFault::NotAFile;
        default: return FileFault::OutOfReach;
    }
}

}  // namespace

FileDescriptor::~FileDescriptor() {
    if (m_Descriptor >= 0) close(m_Descriptor);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (m_Descriptor >= 0) close(m_Descriptor);
        m_Descriptor = other.Release();
    }
    return *this;
}

int FileDescriptor::Release() { return std::exchange(m_Descriptor, -1); }

OpenedFile OpenRegularFile(const std::string& path, int flags, unsigned mode) {
    OpenedFile opened;
    FileDescriptor file(open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode));
    if (!file) {
        const int error = errno;
        opened.error = error;
        opened.fault = FaultOf(error);
        opened.reason = std::strerror(error);
        struct stat facts {};
        if (error == EISDIR) opened.reason = KindOf(S_IFDIR);
        // A named pipe with no reader, a socket, or a device with nothing behind it.
        if (error == ENXIO && stat(path.c_str(), &facts) == 0)
            opened.reason = KindOf(facts.st_mode);
        if (error == ELOOP && (flags & O_NOFOLLOW) && lstat(path.c_str(), &facts) == 0 &&
            S_ISLNK(facts.st_mode))
            opened.reason = "it is a link, not a file";
        return opened;
    }
    struct stat facts {};
    if (fstat(file.Get(), &facts) != 0) {
        opened.error = errno;
        opened.fault = FileFault::OutOfReach;
        opened.reason = std::strerror(opened.error);
        return opened;
    }
    if (!S_ISREG(facts.st_mode)) {
        opened.error = EINVAL;
        opened.fault = FileFault::NotAFile;
        opened.reason = KindOf(facts.st_mode);
        return opened;
    }
    fcntl(file.Get(), F_SETFL, fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
    opened.file = std::move(file);
    opened.size = static_cast<size_t>(facts.st_size);
    return opened;
}

std::optional<std::string> NotARegularFile(const std::string& path, Links links) {
    struct stat facts {};
    if (lstat(path.c_str(), &facts) != 0) return std::nullopt;
    if (S_ISLNK(facts.st_mode) && links == Links::NotFollowed) return "it is a link, not a file";
    if (stat(path.c_str(), &facts) != 0) {
        // A link into a folder closed to us now may still lead to a file.
        if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP) return std::nullopt;
        return "it is a link that leads nowhere";
    }
    if (S_ISREG(facts.st_mode)) return std::nullopt;
    return KindOf(facts.st_mode);
}

namespace {

/// How many names in a row that cannot be looked at are passed over before none is taken to be
/// free: in a folder that is closed, or on a failing disk, none of them can be.
constexpr int kMostNamesUnseen = 100;

/// Something, or a link, may be at `path`: only a name that is known to be free is not taken.
bool Taken(const std::string& path, int& error) {
    struct stat facts {};
    if (lstat(path.c_str(), &facts) == 0) return true;
    error = errno;
    return error != ENOENT;
}

/// FreeName, counting on from `number`, which is left at the number of the name.
std::string FreeNameFrom(int& number, const std::string& path, std::string_view kind,
                         std::span<const char* const> beside) {
    for (int unseen = 0;; ++number) {
        const std::string name = path + "." + std::string(kind) + "-" + std::to_string(number);
        int error = ENOENT;
        bool taken = Taken(name, error);
        for (const char* suffix : beside) taken = taken || Taken(name + suffix, error);
        if (!taken) return name;
        unseen = error == ENOENT ? 0 : unseen + 1;
        if (unseen == kMostNamesUnseen)
            throw std::system_error(error, std::generic_category(),
                                    "No name to set aside '" + path + "' can be looked at");
    }
}

/// rename(2), but never in the place of something: 0, or the errno, EEXIST when something is at
/// `to`.
int RenameOntoNothing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system that cannot be asked not to replace: what is there is looked for just before.
    int error = 0;
    if (Taken(to, error)) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

std::string FreeName(const std::string& path, std::string_view kind,
                     std::span<const char* const> beside) {
    int number = 1;
    return FreeNameFrom(number, path, kind, beside);
}

std::optional<std::string> MoveAside(const std::string& path, std::string_view kind,
                                     std::span<const char* const> beside) {
    // What goes beside it moves first: until the last step, it stays where it was found.
    std::vector<std::string> there;
    int error = 0;
    for (const char* suffix : beside)
        if (Taken(path + suffix, error)) there.emplace_back(suffix);
    if (Taken(path, error)) there.emplace_back();
    if (there.empty()) return std::nullopt;
    for (int number = 1;; ++number) {
        const std::string aside = FreeNameFrom(number, path, kind, beside);
        std::vector<std::string> moved;
        error = 0;
        for (const std::string& suffix : there) {
            error = RenameOntoNothing(path + suffix, aside + suffix);
            if (error == ENOENT)
                error = 0;  // It went as it was moved.
            else if (error == 0)
                moved.push_back(suffix);
            if (error != 0) break;
        }
        if (error == 0) return moved.empty() ? std::nullopt : std::optional(aside);
        // None of them is parted from the others.
        for (auto suffix = moved.rbegin(); suffix != moved.rend(); ++suffix)
            RenameOntoNothing(aside + *suffix, path + *suffix);
        // What came there meanwhile is passed over as any other.
        if (error != EEXIST)
            throw std::system_error(error, std::generic_category(),
                                    "'" + path + "' cannot be set aside as '" + aside + "'");
    }
}

std::optional<std::string> SetAsideIfNotAFile(const std::string& path, std::string_view kind,
                                              Links links) {
    const auto inTheWay = NotARegularFile(path, links);
    if (!inTheWay) return std::nullopt;
    std::optional<std::string> aside;
    try {
        aside = MoveAside(path, kind);
    } catch (const std::system_error& failure) {
        throw std::system_error(failure.code(), "'" + path + "' is in the way: " + *inTheWay +
                                                    ", and it cannot be set aside");
    }
    if (!aside) return std::nullopt;  // It went as it was looked at.
    return "'" + path + "' is set aside as '" + *aside + "' (" + *inTheWay + ").";
}

std::optional<Bytes> ReadFile(const std::string& path) {
    return ReadFileWithin(path, SIZE_MAX).bytes;
}

FileBytes ReadFileWithin(const std::string& path, size_t mostBytes) {
    const OpenedFile opened = OpenRegularFile(path, O_RDONLY);
    if (!opened) return {.reason = opened.reason, .fault = opened.fault};
    if (opened.size > mostBytes)
        return {.reason = "it has " + std::to_string(opened.size) + " bytes, more than " +
                          std::to_string(mostBytes)};
    Bytes bytes;
    try {
        bytes.resize(opened.size);
    } catch (const std::bad_alloc&) {
        return {.reason =
                    "there is not enough memory for its " + std::to_string(opened.size) + " bytes",
                .fault = FileFault::OutOfReach};
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = read(opened.file.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {.reason = std::strerror(errno), .fault = FileFault::OutOfReach};
        if (got == 0) break;  // Cut short while we read: what is there is all there is.
        done += static_cast<size_t>(got);
    }
    bytes.resize(done);
    return {.bytes = std::move(bytes)};
}

FileReadThrough ReadThrough(const std::string& path) {
    constexpr size_t kPieceBytes = size_t{1} << 20;
    const OpenedFile opened = OpenRegularFile(path, O_RDONLY);
    if (!opened) return {.reason = opened.reason, .fault = opened.fault};
    Bytes piece(kPieceBytes);
    for (off_t at = 0;;) {
        // A hole holds nothing that a read could fail on: only what is written is read.
        const off_t data = lseek(opened.file.Get(), at, SEEK_DATA);
        if (data < 0 && errno == ENXIO) return {.size = opened.size};
        if (data >= 0) at = data;
        const ssize_t got = pread(opened.file.Get(), piece.data(), piece.size(), at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {.reason = std::strerror(errno), .fault = FileFault::OutOfReach};
        if (got == 0) return {.size = static_cast<size_t>(at)};
        at += got;
    }
}

// O_CREAT | O_EXCL makes a file of its own on every file system, never through a link. An unnamed
// file (O_TMPFILE) is not on all of them, and would still need a name to be renamed into place.
namespace {

void Write(const std::string& path, ByteView bytes, bool replacing) {
    fs::create_directories(fs::absolute(path).parent_path());
    const std::string partial = path + ".partial";
    const auto fail = [&](int error, const std::string& reason) {
        unlink(partial.c_str());
        throw std::system_error(error, std::generic_category(),
                                "Cannot write " + path + " (" + reason + ")");
    };
    const auto makeNew = [&] {
        return OpenRegularFile(partial, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
    };
    OpenedFile opened = makeNew();
    if (!opened && opened.error == EEXIST) {
        // What a write cut short left is a file of no use; anything else is set aside.
        if (const auto warning = SetAsideIfNotAFile(partial, "unreadable"))
            Console::Warning(*warning);
        else
            unlink(partial.c_str());
        opened = makeNew();
    }
    if (!opened)  // What is there is not this write's, and stays.
        throw std::system_error(opened.error, std::generic_category(),
                                "Cannot write " + path + " (" + opened.reason + ")");
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t put = write(opened.file.Get(), bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) fail(errno, std::strerror(errno));
        done += static_cast<size_t>(put);
    }
    if (close(opened.file.Release()) != 0) fail(errno, std::strerror(errno));
    const int error = replacing ? (std::rename(partial.c_str(), path.c_str()) == 0 ? 0 : errno)
                                : RenameOntoNothing(partial, path);
    if (error == EEXIST) fail(error, "something is there");
    if (error != 0) fail(error, std::strerror(error));
}

}  // namespace

void WriteFile(const std::string& path, ByteView bytes) { Write(path, bytes, true); }

void WriteNewFile(const std::string& path, ByteView bytes) { Write(path, bytes, false); }

}  // namespace engine
