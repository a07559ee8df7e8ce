#pragma once

#include <filesystem>
#include <string>

namespace drive {

/// A new, empty folder in `within`, that goes, with all in it, when this does. Throws
/// std::system_error.
class FreshFolder {
public:
    explicit FreshFolder(
        const std::filesystem::path& within = std::filesystem::temp_directory_path());
    ~FreshFolder();
    FreshFolder(const FreshFolder&) = delete;

    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

}  // namespace drive
