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
    TempDir m_Output;
    int m_InternalVersion;
};
