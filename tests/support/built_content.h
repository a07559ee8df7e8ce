#pragma once

#include <gtest/gtest.h>

#include <map>

#include "tests/support/temp_dir.h"
#include "tools/content/build.h"

/// A small content folder of a test's own, built by the real tool.
class BuiltContent {
public:
    /// From file names and their texts.
    explicit BuiltContent(const std::map<std::string, std::string>& files, int internalVersion = 1)
        : m_InternalVersion(internalVersion) {
        sources.Write("manifest.yaml", "[]");
        for (const auto& [name, text] : files) sources.Write(name, text);
        Rebuild();
    }

    /// The game's own sources, from the folder "content" of the project, with `files` written over
    /// them. Tests run from the root of the project.
    static BuiltContent OfTheGame(const std::map<std::string, std::string>& files) {
        return BuiltContent(Copy{"content"}, files);
    }

    void Rebuild() {
        result = content::Build({.sourceDir = sources.Path(),
                                 .outputDir = m_Output / "assets",
                                 .cacheDir = m_Output / "cache",
                                 .internalVersion = m_InternalVersion});
    }

    /// Fails the test when the build had errors.
    std::string AssetDir() const {
        for (const std::string& error : result.errors) ADD_FAILURE() << error;
        return m_Output / "assets";
    }

    TempDir sources;
    content::BuildResult result;

private:
    struct Copy {
        std::string folder;
    };

    BuiltContent(const Copy& base, const std::map<std::string, std::string>& files) {
        std::filesystem::copy(base.folder, sources.Path(),
                              std::filesystem::copy_options::recursive);
        for (const auto& [name, text] : files) sources.Write(name, text);
        Rebuild();
    }

    TempDir m_Output;
    int m_InternalVersion = 1;
};
