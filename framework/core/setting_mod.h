#pragma once

#include "framework/core/mod.h"
#include "framework/core/utility/json.h"

namespace Bastrel {

/// The engine's preferences, with booleans (as 1 and 0) and records (as JSON) added. Keys are used
/// as they are, in the store that also holds the player's progress.
class SettingMod final : public ModBase {
public:
    /// Writes the store out now rather than at the end of the frame.
    void Save();

    bool Contains(std::string_view key) const;
    void Remove(std::string_view key);
    /// The player's progress goes too.
    void RemoveAll();

    bool GetBool(std::string_view key, bool defaultValue = false) const;
    void SetBool(std::string_view key, bool value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);

    /// Stored text that is no such record throws engine::DataError.
    template <class T>
    T GetObject(std::string_view key, T defaultObj = {}) const {
        const std::string json = GetString(key);
        return json.empty() ? defaultObj : Json::ToObject<T>(json).value_or(defaultObj);
    }
    std::shared_ptr<void> GetObject(const engine::Type* type, std::string_view key,
                                    std::shared_ptr<void> defaultObj = {}) const;

    template <class T>
    void SetObject(std::string_view key, const T& obj) {
        SetObject(key, engine::TypeOf<T>(), &obj);
    }
    void SetObject(std::string_view key, const engine::Type& type, const void* obj);

private:
    void OnCreate() override { Mod::Setting.Claim(*this); }
    void OnTick(float, float) override {}
};

}  // namespace Bastrel
