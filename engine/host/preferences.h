#pragma once

#include <string>
#include <string_view>

#include "engine/host/preference_file.h"

namespace engine {

/// The player's stored keys and values. A write is visible at once; all writes of one frame reach
/// the disk together at its end.
///
/// A key read as another kind than it holds (a text where a whole number is asked, or a whole
/// number beyond an int) is damaged: its value moves to "key_damaged", with a warning, and it reads
/// as missing. A whole number asked for as a float is not damage.
class Preferences {
public:
    static constexpr std::string_view kDamagedSuffix = "_damaged";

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

    /// Keeps `old` under "key_damaged" and warns that the key's value was damaged and is mended.
    static void KeepDamaged(std::string_view key, const PreferenceValue& old);

    // For the host. Until Take, the values live in memory only.

    /// Takes `folder` for this process. Throws std::runtime_error when another game has it.
    static void Take(const std::string& folder);
    /// Reads the store of the folder taken. A damaged one is set aside, with a warning. Throws
    /// std::runtime_error when it, or the log of its newest writes beside it, cannot be opened or
    /// read now, and leaves them as they are: what is read is the newest the store holds, so that
    /// the changes that Commit keeps while writes fail never go over newer values.
    static void Load();

    /// Writes what changed. When it cannot, it warns once and keeps the changes for a later call.
    static void Commit();
};

}  // namespace engine
