/*
 * Passes each call straight to the engine's preferences and keeps no state of its own. Booleans go
 * through the integer methods and records through the string methods, so they share one set of
 * keys with plain values.
 */
#include "framework/core/setting_mod.h"

#include "engine/host/preferences.h"

namespace Bastrel {

using engine::Preferences;

ENGINE_TYPE(SettingMod, ModBase);

void SettingMod::Save() { Preferences::Commit(); }

bool SettingMod::Contains(std::string_view key) const { return Preferences::Has(key); }
void SettingMod::Remove(std::string_view key) { Preferences::Remove(key); }
void SettingMod::RemoveAll() { Preferences::RemoveAll(); }

bool SettingMod::GetBool(std::string_view key, bool defaultValue) const {
    // The default is turned into 1 or 0 for the lookup. Any stored integer but 0 reads as true, so
    // a 5 written by SetInt does too.
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

void SettingMod::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

int SettingMod::GetInt(std::string_view key, int defaultValue) const {
    return Preferences::GetInt(key, defaultValue);
}

void SettingMod::SetInt(std::string_view key, int value) { Preferences::SetInt(key, value); }

float SettingMod::GetFloat(std::string_view key, float defaultValue) const {
    return Preferences::GetFloat(key, defaultValue);
}

void SettingMod::SetFloat(std::string_view key, float value) { Preferences::SetFloat(key, value); }

std::string SettingMod::GetString(std::string_view key, std::string_view defaultValue) const {
    return Preferences::GetString(key, defaultValue);
}

void SettingMod::SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
}

std::shared_ptr<void> SettingMod::GetObject(const engine::Type* type, std::string_view key,
                                            std::shared_ptr<void> defaultObj) const {
    const std::string json = GetString(key);
    // Empty text stands for both a missing key and a stored empty string, and only then is the
    // default returned.
    return json.empty() ? std::move(defaultObj) : Json::ToObject(type, json);
}

// The pointer carries no type, so `type` must be the one that describes `obj`.
void SettingMod::SetObject(std::string_view key, const engine::Type& type, const void* obj) {
    SetString(key, Json::ToJson(type, obj));
}

}  // namespace Bastrel
