/*
 * Keeps the player's values in memory, where gets and sets work, and notes which keys were touched
 * since the last successful write. Load fills the values from the file that Take made for a
 * folder, setters and removals note their keys, and Commit hands both to the file. The typed
 * getters share one check that sets a value of the wrong kind aside, so even a get can leave
 * something to commit.
 */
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
    // Keys for the next Commit to write; one that is absent from `values` was removed.
    PreferenceKeys changed;
    std::optional<PreferenceFile> file;
    bool failing = false;
};

State& state = EngineStatic<State>();

std::string KindOf(const PreferenceValue& value) {
    constexpr const char* kKinds[] = {"a whole number", "a number", "a text"};
    return kKinds[value.index()];
}

/// The value under `key` when `fits` takes it; null when the key is missing. A value that `fits`
/// refuses is of another kind: it is set aside, and the key is then missing.
const PreferenceValue* Find(std::string_view key, bool (*fits)(const PreferenceValue&)) {
    const auto found = state.values.find(key);
    if (found == state.values.end()) return nullptr;
    if (fits(found->second)) return &found->second;
    // The copy is made before the removal, since `found->second` lives in the entry that Remove
    // erases.
    Preferences::KeepDamaged(key, found->second);
    Preferences::Remove(key);
    return nullptr;
}

// 3000000000 is a whole number but beyond a 32-bit int, so it is refused here, while GetFloat
// takes it.
bool IsAnInt(const PreferenceValue& value) {
    const auto* whole = std::get_if<int64_t>(&value);
    return whole && std::in_range<int>(*whole);
}

bool IsANumber(const PreferenceValue& value) { return !std::holds_alternative<std::string>(value); }

bool IsAText(const PreferenceValue& value) { return std::holds_alternative<std::string>(value); }

template <class T, class Given>
void Set(std::string_view key, Given value) {
    const auto found = state.values.find(key);
    // The kind counts as well as the number: a whole 5 over a stored 5.0 is a change, while the
    // same whole 5 again marks nothing and causes no write.
    if (found != state.values.end() && found->second == PreferenceValue(T(value))) return;
    state.values.insert_or_assign(std::string(key), T(value));
    state.changed.emplace(key);
}

}  // namespace

bool Preferences::Has(std::string_view key) { return state.values.contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) {
    const auto* value = Find(key, IsAnInt);
    return value ? static_cast<int>(std::get<int64_t>(*value)) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const auto* value = Find(key, IsANumber);
    if (!value) return fallback;
    const auto* whole = std::get_if<int64_t>(value);
    return whole ? static_cast<float>(*whole) : static_cast<float>(std::get<double>(*value));
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find(key, IsAText);
    return value ? std::get<std::string>(*value) : std::string(fallback);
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
    // The keys are noted before the clear, or Commit would not know what went away.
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

void Preferences::Take(const std::string& folder) {
    state.file.emplace(folder);
    state.values.clear();
    state.changed.clear();
}

void Preferences::Load() {
    if (!state.file) return;
    PreferenceFile& file = *state.file;
    state.values = file.Read();
    state.changed.clear();
    // Each value read then counts as changed, so the next Commit passes them all on, not just the
    // later edits.
    if (file.IsToBeMadeAnew())
        for (const auto& [key, value] : state.values) state.changed.insert(key);
}

void Preferences::Commit() {
    if (state.changed.empty() || !state.file) return;
    try {
        state.file->Write(state.values, state.changed);
        state.changed.clear();
        state.failing = false;
    } catch (const std::runtime_error& failure) {
        // The flag is set as it is read: the first failure of a run warns, and the following ones
        // are silent until a Write succeeds. The changed keys stay noted meanwhile.
        if (std::exchange(state.failing, true)) return;
        Console::Warning(std::string("Progress cannot be saved for now: ") + failure.what());
    }
}

}  // namespace engine
