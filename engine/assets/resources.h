#pragma once

#include "engine/assets/asset.h"

namespace engine {

/// The built-in resources: the one bundle that is always open.
class Resources {
public:
    static constexpr const char* kFileName = "builtin.bundle";

    /// Null, without a message, when there is no `T` at that path. A damaged one logs an error.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAny(path));
    }
    static std::shared_ptr<Asset> LoadAny(std::string_view path);

    /// Frees the assets of every open bundle that nothing refers to any more.
    static void ReleaseUnused();

    /// For the host. Throws DataError.
    static void Open(const std::string& file);
};

}  // namespace engine
