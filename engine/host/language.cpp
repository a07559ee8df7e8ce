/*
 * Translates between languages, their names and system locales. Both name functions walk the
 * enumerators registered here, while locales go through a table of codes whose positions equal the
 * enumeration's numbers.
 */
#include "engine/host/language.h"

#include "engine/base/describe.h"
#include "engine/base/text.h"

namespace engine {

ENGINE_ENUM(Language, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech,
            Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew,
            Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian,
            Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian,
            Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
            ChineseTraditional, Unknown);

std::string_view LanguageName(Language language) {
    for (const auto& [name, value] : TypeOf<Language>().enumerators)
        if (value == static_cast<int>(language)) return name;
    // Reached only by a number that no enumerator has, such as a stored one out of range.
    return "Unknown";
}

std::optional<Language> ParseLanguage(std::string_view name) {
    for (const auto& [known, value] : TypeOf<Language>().enumerators)
        if (EqualsIgnoreCase(known, name)) return static_cast<Language>(value);
    return std::nullopt;
}

Language LanguageOfLocale(std::string_view locale) {
    // In the order of the enumeration.
    constexpr std::string_view kCodes[] = {
        "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
        "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "nb", "pl",
        "pt", "ro", "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
    // "fr_CA.UTF-8" becomes "fr" and "C.UTF-8" becomes "C"; without a separator the whole text is
    // the code.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    if (code.empty() || code == "C" || code == "POSIX") return Language::English;
    // Tested on the whole locale, because the code has already lost its country.
    for (const std::string_view traditional : {"zh_TW", "zh_HK", "zh_MO"})
        if (locale.starts_with(traditional)) return Language::ChineseTraditional;
    // Must come before the search, which would find "zh" in the table and answer plain Chinese.
    if (code == "zh") return Language::ChineseSimplified;
    const auto* found = std::ranges::find(kCodes, code);
    // The position is the value: "fr" stands at 14, and French is 14. A language inserted in the
    // enumeration needs its code at the same place.
    return found == std::end(kCodes) ? Language::Unknown : static_cast<Language>(found - kCodes);
}

}  // namespace engine
