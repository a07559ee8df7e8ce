#pragma once

#include <map>

#include "engine/base/format.h"
#include "engine/host/language.h"
#include "framework/resource/load_events.h"

namespace Bastrel {

/// The current language and its texts, from documents such as
///
///     <Dictionaries>
///       <Dictionary Language="English" Font="Lato"><String Key="Title" Value="Hi"/></Dictionary>
///     </Dictionaries>
class LocalizationMod final : public LoadingMod<LocalizationMod> {
public:
    static bool LanguageIsSupported(engine::Language language);
    static engine::Language OsLanguage();

    int Count() const { return static_cast<int>(_dictionaries.size()); }

    /// Ends in an event.
    void Load(const std::string& assetName, const std::any& userData = {});

    /// Adds the current language's texts. It stops, with false, at a key that is empty or taken.
    bool Parse(std::string_view text);

    bool Add(std::string_view key, std::string_view value);
    bool Contains(std::string_view key) const;
    bool Remove(const std::string& key) { return Contains(key) && _dictionaries.erase(key) > 0; }
    void RemoveAll() { _dictionaries.clear(); }

    /// "<NoKey>" and the key when it is missing.
    std::string Get(std::string_view key) const;

    /// With its placeholders filled; a text that begins "<Error>" when they do not fit.
    template <class... Args>
    std::string Get(std::string_view key, const Args&... args) const {
        return GetFormatted(key, std::array<engine::FormatArgument, sizeof...(Args)>{args...});
    }
    std::string GetFormatted(std::string_view key,
                             std::span<const engine::FormatArgument> args) const;

    /// The system's if that is supported, else English. Changing it changes no text.
    engine::Language Language = engine::Language::English;
    std::string FontName;

private:
    void OnCreate() override { Mod::Localization.Claim(*this); }
    void OnInit() override;
    void OnLoadSuccess(const std::string& assetName, const AssetPtr& asset, float duration,
                       const std::any& userData);

    std::map<std::string, std::string, std::less<>> _dictionaries;
    AssetLoadCallbacks _loadCallbacks;
};

}  // namespace Bastrel
