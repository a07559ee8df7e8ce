#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/files.h"

/// A fresh folder that goes, with all in it, when the test ends.
class TempDir {
public:
    TempDir() : m_Path(std::filesystem::temp_directory_path() / "corvane-XXXXXX") {
        if (!mkdtemp(m_Path.data())) throw std::runtime_error("Cannot make " + m_Path);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TempDir(const TempDir&) = delete;

    const std::string& Path() const { return m_Path; }
    std::string operator/(std::string_view name) const { return m_Path + "/" + std::string(name); }

    void Write(std::string_view name, std::string_view text) const {
        engine::WriteFile(*this / name, engine::AsBytes(text));
    }

private:
    std::string m_Path;
};
