#include "engine/host/preferences.h"

#include <fmt/core.h>

#include <optional>
#include <utility>

#include "engine/base/console.h"
#include "engine/base/statics.h"
#include "engine/host/preference_file.h"

namespace engine {
namespace {

struct State {
    PreferenceValues values;
    PreferenceKeys changed;
    std::optional<PreferenceFile> file;
    bool failing = false;
};

State& state = EngineStatic<State>();

std::string KindOf(const PreferenceValue& value) {
    constexpr const char* kKinds[] = {"a whole number", "a number", "a text"};
    return kKinds[value.index()];
}

/// Null when the key is missing. One that holds another kind is set aside, and is then missing.
template <class T>
const T* Find(std::string_view key, bool (*fits)(const PreferenceValue&) = nullptr) {
    const auto found = state.values.find(key);
    if (found == state.values.end()) return nullptr;
    if (fits ? fits(found->second) : std::holds_alternative<T>(found->second))
        return &std::get<T>(found->second);
    Preferences::KeepDamaged(key, found->second);
    Preferences::Remove(key);
    return nullptr;
}

bool FitsAnInt(const PreferenceValue& value) {
    const auto* whole = std::get_if<int64_t>(&value);
    return whole && std::in_range<int>(*whole);
}

template <class T, class Given>
void Set(std::string_view key, Given value) {
    const auto found = state.values.find(key);
    if (found != state.values.end() && found->second == PreferenceValue(T(value))) return;
    state.values.insert_or_assign(std::string(key), T(value));
    state.changed.emplace(key);
}

}  // namespace

bool Preferences::Has(std::string_view key) { return state.values.contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) {
    const auto* value = Find<int64_t>(key, FitsAnInt);
    return value ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const auto found = state.values.find(key);
    if (found != state.values.end())
        if (const auto* whole = std::get_if<int64_t>(&found->second))
            return static_cast<float>(*whole);
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set<int64_t>(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set<double>(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set<std::string>(key, value);
}

void Preferences::Remove(std::string_view key) {
    if (state.values.erase(std::string(key)) > 0) state.changed.emplace(key);
}

void Preferences::RemoveAll() {
    for (const auto& [key, value] : state.values) state.changed.insert(key);
    state.values.clear();
}

const PreferenceValues& Preferences::All() { return state.values; }

void Preferences::KeepDamaged(std::string_view key, const PreferenceValue& old) {
    const std::string kept = std::string(key).append(kDamagedSuffix);
    state.values.insert_or_assign(kept, old);
    state.changed.insert(kept);
    Console::Warning(
        fmt::format("The saved '{}' was damaged and is mended. '{}' keeps what it held ({}).", key,
                    kept, KindOf(old)));
}

void Preferences::Open(const std::string& folder) {
    state.values = state.file.emplace(folder).Read();
    state.changed.clear();
}

void Preferences::Commit() {
    if (state.changed.empty() || !state.file) return;
    try {
        state.file->Write(state.values, state.changed);
        state.changed.clear();
        state.failing = false;
    } catch (const std::runtime_error& failure) {
        if (std::exchange(state.failing, true)) return;
        Console::Warning(std::string("Progress cannot be saved for now: ") + failure.what());
    }
}

}  // namespace engine
