/*
 * Ties a uniquely named folder on disk to the lifetime of an object.
 */
#include "tools/drive/fresh_folder.h"

#include <cstdlib>
#include <filesystem>

namespace drive {

FreshFolder::FreshFolder(const std::filesystem::path& within) : m_Path(within / "corvane-XXXXXX") {
    // mkdtemp writes over the six X's in place, so m_Path then holds the real name.
    if (!mkdtemp(m_Path.data())) throw std::system_error(errno, std::generic_category(), m_Path);
}

FreshFolder::~FreshFolder() {
    // With an error code remove_all reports a failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace drive
