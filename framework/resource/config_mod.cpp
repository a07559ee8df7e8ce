/*
 * Loads config assets and keeps their rows as values that are looked up by key. Load asks the
 * resource module for the asset, OnLoadSuccess hands its text to Parse, and Parse stores each row
 * through Add; an event then tells the outcome. The typed getters share Get, which reads one field
 * of the stored value. OnInit has to run before Load, as it sets the callbacks that Load passes
 * on.
 */
#include "framework/resource/config_mod.h"

#include "engine/base/describe.h"
#include "framework/core/utility/text_utility.h"
#include "framework/resource/resource_mod.h"

namespace Bastrel {
namespace {

constexpr char _columnSplit = '\t';

}  // namespace

ENGINE_TYPE(ConfigMod, ModBase);

const ConfigMod::ValueComparer ConfigMod::ValueComparer::Default{};

bool ConfigMod::Value::operator==(const Value& other) const {
    // NaN is unequal to itself under ==, so two NaN values are matched explicitly; otherwise such
    // a value would not equal its own copy.
    const bool sameFloat =
        FloatValue == other.FloatValue || (std::isnan(FloatValue) && std::isnan(other.FloatValue));
    return BoolValue == other.BoolValue && IntValue == other.IntValue && sameFloat &&
           StringValue == other.StringValue;
}

size_t ConfigMod::Value::GetHashCode() const {
    // NaN is hashed as 0 to agree with operator==, which treats all NaN values as equal whatever
    // their bits.
    return std::hash<bool>()(BoolValue) ^ std::hash<int>()(IntValue) ^
           std::hash<float>()(std::isnan(FloatValue) ? 0 : FloatValue) ^
           std::hash<std::string>()(StringValue);
}

void ConfigMod::OnInit() {
    _loadCallbacks = CallbacksWith<AssetLoadCallbacks>({this, &ConfigMod::OnLoadSuccess});
}

void ConfigMod::Load(const std::string& assetName, const std::any& userData) {
    Mod::Resource->LoadAsset(assetName, _loadCallbacks, userData);
}

void ConfigMod::OnLoadSuccess(const std::string& assetName, const AssetPtr& asset, float duration,
                              const std::any& userData) {
    // Null when the asset is not text, which ends in the failure event. The cast shares ownership,
    // so the object is still there for Parse after the unloading below.
    const auto text = std::dynamic_pointer_cast<engine::TextAsset>(asset);
    Mod::Resource->UnloadAsset(asset);
    if (text && Parse(text->Text()))
        return Fire<LoadSuccessEventArgs>(assetName, duration, userData);
    Fire<LoadFailureEventArgs>(
        assetName, engine::Format("Config asset '{0}' parse failure.", assetName), userData);
}

bool ConfigMod::Parse(std::string_view text) try {
    // Starts as true, so that a text with only comments or blank lines succeeds. A repeated key
    // fails the parse only on the last row: a duplicate followed by a new key gives true.
    bool lastAdded = true;
    for (const std::string_view untrimmed : TextUtility::SplitToLines(text)) {
        const std::string_view line = engine::Trim(untrimmed);
        if (line.empty() || line.starts_with('#')) continue;
        const auto fields = engine::Split(line, _columnSplit);
        if (fields.size() != ColumnCount) {
            Log::Warning("Config fields is not '{0}'.", ColumnCount);
            // Rows added before the malformed one stay in the table.
            return false;
        }
        const std::string_view value = fields[3];
        // The text is read in every form at once, since a row does not name its type: "abc" is
        // stored with 0 as its integer and "abc" as its string.
        lastAdded = Add(std::string(fields[1]), engine::TryParseBool(value).value_or(false),
                        engine::TryParseInt(value).value_or(0),
                        engine::TryParseFloat(value).value_or(0.0f), std::string(value));
    }
    return lastAdded;
} catch (const std::exception& failure) {
    Log::Warning("Can not parse config with exception {0}\n{1}.", failure.what(), "");
    return false;
}

bool ConfigMod::Add(std::string key, bool boolValue, int intValue, float floatValue,
                    std::string stringValue) {
    const auto [entry, added] = _data.emplace(
        std::move(key), Value{boolValue, intValue, floatValue, std::move(stringValue)});
    // The earlier value stays. The message takes the key from the entry because the argument may
    // have been moved from.
    if (!added) Log::Warning("Can not add config with key '{0}' which is duplicate.", entry->first);
    return added;
}

const ConfigMod::Value* ConfigMod::TryGetValue(std::string_view key) const {
    const auto found = _data.find(key);
    // An empty key counts as missing here, even if Add has stored one.
    return key.empty() || found == _data.end() ? nullptr : &found->second;
}

template <class T>
T ConfigMod::Get(std::string_view key, T Value::*reading, T defaultValue) const {
    // The default serves only for a missing key. If the key holds "abc", GetInt with a default of
    // 7 gives 0 and no warning.
    if (const Value* value = TryGetValue(key)) return value->*reading;
    Log::Warning("Config key '{0}' is not exist.", key);
    return defaultValue;
}

bool ConfigMod::GetBool(std::string_view key, bool defaultValue) const {
    return Get(key, &Value::BoolValue, defaultValue);
}

int ConfigMod::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, &Value::IntValue, defaultValue);
}

float ConfigMod::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, &Value::FloatValue, defaultValue);
}

std::string ConfigMod::GetString(std::string_view key, std::string defaultValue) const {
    return Get(key, &Value::StringValue, std::move(defaultValue));
}

}  // namespace Bastrel
