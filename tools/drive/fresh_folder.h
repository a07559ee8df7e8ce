#pragma once

#include <string>

namespace drive {

/// A new, empty folder that goes, with all in it, when this does. Throws std::system_error.
class FreshFolder {
public:
    FreshFolder();
    ~FreshFolder();
    FreshFolder(const FreshFolder&) = delete;

    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

}  // namespace drive
