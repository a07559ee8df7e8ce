/*
 * Gives a run a folder of its own by holding a lock on the folder itself for as long as the object
 * lives. The system drops the lock when the descriptor closes, even if the process dies, so no
 * stale lock can block a later run. The picture methods work on the folder that was won, whose
 * name may differ from the one asked for.
 */
#include "tools/drive/run_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "tools/drive/driver.h"

namespace drive {
namespace fs = std::filesystem;
namespace {

bool IsPicture(const fs::directory_entry& entry) {
    std::error_code unknown;
    // is_regular_file follows links, so links need their own test to be left out.
    return entry.path().extension() == ".png" && entry.is_regular_file(unknown) &&
           !entry.is_symlink(unknown);
}

}  // namespace

RunFolder::RunFolder(const std::string& wanted) {
    // Without its last slash, "out/" becomes "out-2" and not "out/-2", a folder inside the first.
    // A lone "/" is kept.
    std::string base = wanted;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    for (int number = 1;; ++number) {
        m_Path = number == 1 ? base : base + "-" + std::to_string(number);
        std::error_code failure;
        // The error is not looked at, because open fails below if there is no usable folder.
        fs::create_directories(m_Path, failure);
        m_Lock = open(m_Path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_Lock < 0)
            throw Failure(fmt::format("'{}' cannot be used: {}.", m_Path, std::strerror(errno)));
        if (flock(m_Lock, LOCK_EX | LOCK_NB) == 0) return;
        // Kept at once, since close may change errno. The descriptor is closed here because the
        // destructor does not run when a constructor throws.
        const int error = errno;
        close(std::exchange(m_Lock, -1));
        if (error != EWOULDBLOCK)
            throw Failure(fmt::format("'{}' cannot be used: {}.", m_Path, std::strerror(error)));
    }
}

RunFolder::~RunFolder() { close(m_Lock); }

void RunFolder::ClearPictures() const {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_Path, ignored))
        if (IsPicture(entry)) fs::remove(entry.path(), ignored);
}

bool RunFolder::HasPictures() const {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_Path, ignored))
        if (IsPicture(entry)) return true;
    return false;
}

}  // namespace drive
