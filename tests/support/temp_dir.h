/*
 * Adds to a fresh folder the joining of names to its path and the writing of text files under
 * those names.
 */
#pragma once

#include <filesystem>
#include <string>

#include "engine/base/files.h"
#include "tools/drive/fresh_folder.h"

/// A fresh folder for a test's files.
class TempDir : public drive::FreshFolder {
public:
    using FreshFolder::FreshFolder;

    std::string operator/(std::string_view name) const { return Path() + "/" + std::string(name); }

    void Write(std::string_view name, std::string_view text) const {
        engine::WriteFile(*this / name, engine::AsBytes(text));
    }
};
