#pragma once

#include <string>
#include <string_view>

#include "engine/host/preference_file.h"

namespace engine {

/// The player's stored keys and values. A write is visible at once; all writes of one frame reach
/// the disk together at its end. A key that holds another kind of value reads as missing.
class Preferences {
public:
    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void Remove(std::string_view key);
    static void RemoveAll();

    static const PreferenceValues& All();

    // For the host. Until Open, the values live in memory only.

    /// Takes `folder` for this process and reads its store. One that cannot be read is set aside,
    /// with a warning. Throws std::runtime_error when another game has the folder.
    static void Open(const std::string& folder);

    /// Writes what changed. When it cannot, it warns once and keeps the changes for a later call.
    static void Commit();
};

}  // namespace engine
