/*
 * Keeps a table of texts for one language, fills it from XML and looks texts up by key. OnInit
 * picks the language, which has to be settled before Parse, because Parse reads only that
 * language's entries. Load asks the resource module for the asset, and OnLoadSuccess parses it and
 * fires one event for the outcome. A lookup whose key is missing, or whose text does not fit its
 * arguments, returns a marked string instead of throwing.
 */
#include "framework/resource/localization_mod.h"

#include <pugixml.hpp>

#include "engine/base/describe.h"
#include "engine/host/application.h"
#include "framework/core/core_mod.h"
#include "framework/resource/resource_mod.h"

namespace Bastrel {
namespace {

using engine::Format;

/// Why `text` cannot be formatted with that many arguments; empty when it can.
std::string FormatFault(std::string_view text, size_t argumentCount) {
    for (size_t at = 0; (at = text.find_first_of("{}", at)) != text.npos;) {
        // A doubled brace stands for one literal brace. In "{{0}" the pair is skipped, and the
        // last brace is then reported as having no partner.
        if (at + 1 < text.size() && text[at + 1] == text[at]) {
            at += 2;
            continue;
        }
        const size_t close = text.find('}', at + 1);
        if (text[at] == '}' || close == text.npos) return "A brace has no partner.";
        const std::string_view inside = text.substr(at + 1, close - at - 1);
        // The index is what stands before a colon: {1:N2} asks for argument 1, so the call has to
        // bring at least two.
        const auto index = engine::TryParseInt(inside.substr(0, inside.find(':')));
        // A negative index needs its own test, since -1 is never greater than or equal to a count.
        if (!index || std::cmp_greater_equal(*index, argumentCount) || *index < 0)
            return Format("There is no argument '{0}'.", inside);
        at = close + 1;
    }
    return {};
}

}  // namespace

ENGINE_TYPE(LocalizationMod, ModBase);

bool LocalizationMod::LanguageIsSupported(engine::Language language) {
    using enum engine::Language;
    constexpr engine::Language _supportedLanguage[] = {
        English, Chinese, ChineseSimplified, ChineseTraditional, Dutch,
        French,  German,  Italian,           Japanese,           Russian,
        Spanish, Korean};
    return std::ranges::count(_supportedLanguage, language) > 0;
}

engine::Language LocalizationMod::OsLanguage() { return engine::Application::SystemLanguage(); }

void LocalizationMod::OnInit() {
    _loadCallbacks = CallbacksWith<AssetLoadCallbacks>({this, &LocalizationMod::OnLoadSuccess});
    Language = Mod::Core->EditorMode() ? Mod::Core->EditorLanguage() : OsLanguage();
    if (!LanguageIsSupported(Language)) Language = engine::Language::English;
}

void LocalizationMod::Load(const std::string& assetName, const std::any& userData) {
    Mod::Resource->LoadAsset(assetName, _loadCallbacks, userData);
}

void LocalizationMod::OnLoadSuccess(const std::string& assetName, const AssetPtr& asset,
                                    float duration, const std::any& userData) {
    const auto text = std::dynamic_pointer_cast<engine::TextAsset>(asset);
    // The asset goes back before it is parsed, so both outcomes below have returned its use. The
    // text pointer shares ownership and keeps the object alive until this method ends; it is null
    // when the asset is not a TextAsset.
    Mod::Resource->UnloadAsset(asset);
    if (text && Parse(text->Text()))
        return Fire<LoadSuccessEventArgs>(assetName, duration, userData);
    const char* message =
        text ? "Dictionary asset '{0}' parse failure." : "Dictionary asset '{0}' is invalid.";
    Fire<LoadFailureEventArgs>(assetName, Format(message, assetName), userData);
}

bool LocalizationMod::Parse(std::string_view text) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        Log::Warning("Can not parse dictionary '{0}' with exception '{1}\n{2}'.", text,
                     parsed.description(), Format("at byte {0}", parsed.offset));
        return false;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "Dictionaries") return false;
    for (const pugi::xml_node dictionary : root.children("Dictionary")) {
        // A document with no entry for the current language adds nothing and still counts as
        // parsed.
        if (dictionary.attribute("Language").value() != engine::LanguageName(Language)) continue;
        FontName = dictionary.attribute("Font").value();
        if (FontName.empty()) Log::Warning("Default font name is invalid.");
        for (const pugi::xml_node entry : dictionary.children("String")) {
            const char* key = entry.attribute("Key").value();
            // pugixml gives an empty string for a missing attribute, so a String without a Key
            // stops the parse here. Texts added before it stay in the table, and so does the new
            // FontName.
            if (Add(key, entry.attribute("Value").value())) continue;
            Log::Warning("Can not add raw string with key '{0}' which may be invalid or duplicate.",
                         key);
            return false;
        }
    }
    return true;
}

bool LocalizationMod::Add(std::string_view key, std::string_view value) {
    if (key.empty()) Log::Warning("The key is invalid.");
    // A taken key keeps its first text, because emplace does not overwrite. To replace a text,
    // Remove it first.
    return !key.empty() && _dictionaries.emplace(key, value).second;
}

bool LocalizationMod::Contains(std::string_view key) const {
    if (key.empty()) Log::Error("Key is invalid.");
    return _dictionaries.contains(key);
}

std::string LocalizationMod::Get(std::string_view key) const {
    if (Contains(key)) return _dictionaries.find(key)->second;
    return key.empty() ? "" : Format("<NoKey>{0}", key);
}

std::string LocalizationMod::GetFormatted(std::string_view key,
                                          std::span<const engine::FormatArgument> args) const {
    const auto found = _dictionaries.find(key);
    if (found == _dictionaries.end()) return Get(key);
    // The text is checked before it is formatted, because it comes from a document and may not fit
    // the arguments of the call.
    const std::string fault = FormatFault(found->second, args.size());
    if (fault.empty()) return engine::FormatList(found->second, args);
    // The report holds all that is needed to find the mistake. Key "Title" with the text "Hi {1}"
    // and the one argument Bob gives "<Error>Title,Hi {1},Bob,There is no argument '1'."
    std::string report = Format("<Error>{0},{1}", key, found->second);
    for (const engine::FormatArgument& argument : args) report += "," + argument.ToString({});
    return report + "," + fault;
}

}  // namespace Bastrel
