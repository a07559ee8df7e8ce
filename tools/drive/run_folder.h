#pragma once

#include <string>

namespace drive {

/// A folder that this run alone uses while it lives: the one asked for or, while another run has
/// that, the first of its names with -2, -3… that no run has. It is made when it is missing.
class RunFolder {
public:
    /// Throws Failure when it cannot be made or opened.
    explicit RunFolder(const std::string& wanted);
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;

    const std::string& Path() const { return m_Path; }

    /// Removes the pictures, the PNG files, in it; what else it holds stays.
    void ClearPictures() const;
    bool HasPictures() const;

private:
    std::string m_Path;
    int m_Lock = -1;
};

}  // namespace drive
