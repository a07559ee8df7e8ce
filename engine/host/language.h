#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The device's language. The numbers are stored in scenes and settings.
enum class Language {
    // clang-format off
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
    Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
    Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown,
    // clang-format on
};

/// As the enumerator is spelled.
std::string_view LanguageName(Language language);

/// From such a name, in any case.
std::optional<Language> ParseLanguage(std::string_view name);

/// From a locale such as "fr_CA.UTF-8". The C locale is English.
Language LanguageOfLocale(std::string_view locale);

}  // namespace engine
