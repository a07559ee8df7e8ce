#pragma once

#include <map>

#include "framework/resource/load_events.h"

namespace Bastrel {

/// Named values, from lines of four tab-separated fields: the second is the key, the fourth the
/// value. Lines that begin with "#" are comments.
class ConfigMod final : public LoadingMod<ConfigMod> {
public:
    static constexpr int ColumnCount = 4;

    /// One value text, read every way; false or 0 where it does not read so.
    struct Value {
        bool BoolValue = false;
        int IntValue = 0;
        float FloatValue = 0;
        std::string StringValue;

        bool operator==(const Value& other) const;
        size_t GetHashCode() const;
    };

    struct ValueComparer {
        static const ValueComparer Default;

        bool Equals(const Value& a, const Value& b) const { return a == b; }
        size_t GetHashCode(const Value& value) const { return value.GetHashCode(); }
    };

    int Count() const { return static_cast<int>(_data.size()); }

    /// Ends in an event.
    void Load(const std::string& assetName, const std::any& userData = {});

    /// Adds to what is there. False at once at a malformed line; else whether the last was added.
    bool Parse(std::string_view text);

    /// Warns and gives false for a key that is taken.
    bool Add(std::string key, bool boolValue, int intValue, float floatValue,
             std::string stringValue);
    bool Contains(std::string_view key) const { return _data.contains(key); }
    bool Remove(const std::string& key) { return _data.erase(key) > 0; }
    void RemoveAll() { _data.clear(); }

    /// Null for an empty or missing key.
    const Value* TryGetValue(std::string_view key) const;

    // These warn when they fall back on the default.
    bool GetBool(std::string_view key, bool defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string defaultValue) const;

private:
    void OnCreate() override { Mod::Config.Claim(*this); }
    void OnInit() override;
    void OnLoadSuccess(const std::string& assetName, const AssetPtr& asset, float duration,
                       const std::any& userData);

    template <class T>
    T Get(std::string_view key, T Value::*reading, T defaultValue) const;

    std::map<std::string, Value, std::less<>> _data;
    AssetLoadCallbacks _loadCallbacks;
};

}  // namespace Bastrel
