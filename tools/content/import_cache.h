#pragma once

#include "tools/content/importer.h"

namespace content {

/// Keeps what importers made, so that they run again only when their inputs have changed.
class ImportCache {
public:
    /// Keeps nothing when `folder` is empty. Entries made under another `toolVersion` are stale.
    ImportCache(std::string folder, uint32_t toolVersion);

    /// Fills the products and inputs of `source`; false when it has to be imported.
    bool Restore(Source& source) const;
    void Store(const Source& source) const;

private:
    std::string m_Folder;
    uint32_t m_ToolVersion;
};

}  // namespace content
