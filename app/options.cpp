#include "app/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iterator>
#include <random>

#include "engine/host/host.h"

namespace app {
namespace {

constexpr int kUsageError = 2;
constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

/// The first of these variables that is set and not empty.
std::string Environment(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

WindowSize ParseSize(const std::string& text) {
    WindowSize size;
    char rest = 0;
    const int read = std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest);
    const auto [least, most] = std::minmax(size.width, size.height);
    if (read != 2 || least < kSmallestSide || most > kLargestSide)
        throw CLI::ValidationError("--size", "'" + text + "' is not a size such as 720x1280");
    return size;
}

/// Those that the game has texts for; any other falls back to English.
constexpr engine::Language kLanguages[] = {
    engine::Language::English, engine::Language::ChineseSimplified,
    engine::Language::ChineseTraditional, engine::Language::French, engine::Language::Russian};

/// "English, ChineseSimplified, ChineseTraditional, French or Russian".
std::string LanguageNames() {
    std::string names;
    for (size_t i = 0; i < std::size(kLanguages); ++i)
        names.append(i == 0                           ? ""
                     : i + 1 == std::size(kLanguages) ? " or "
                                                      : ", ")
            .append(engine::LanguageName(kLanguages[i]));
    return names;
}

engine::Language ParseLanguage(const std::string& text) {
    const auto language = engine::ParseLanguage(text);
    if (!language || std::ranges::find(kLanguages, *language) == std::end(kLanguages))
        throw CLI::ValidationError(
            "--language", "'" + text + "' is not a language of the game: " + LanguageNames());
    return *language;
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, std::string description, Options& options,
                                const std::vector<ExtraOption>& extras, Mistakes mistakes) {
    CLI::App line(std::move(description));
    line.set_version_flag("--version", "Corvane " + std::string(engine::Application::Version()));
    line.add_option("--data-dir", options.launch.dataDir, "Where progress is kept")
        ->type_name("DIR");
    line.add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); },
            "The window's size in pixels")
        ->type_name("WxH");
    line.add_option_function<std::string>(
            "--language",
            [&](const std::string& text) { options.launch.language = ParseLanguage(text); },
            LanguageNames())
        ->type_name("NAME");
    line.add_option("--scene", options.launch.scene,
                    "A development scene to enter once the game is up")
        ->type_name("NAME");
    line.add_flag("--debugger", options.launch.debugger, "Open the in-game debugger");
    line.add_flag("--verbose", options.verbose,
                  "Print the whole log here, not only warnings and errors");
    for (const ExtraOption& extra : extras) {
        const auto add = [&](auto* value) {
            return line.add_option(extra.name, *value, extra.help);
        };
        std::visit(add, extra.value)->required(!extra.name.starts_with('-'));
    }

    line.failure_message(mistakes == Mistakes::ShowUsage ? CLI::FailureMessage::help
                                                         : CLI::FailureMessage::simple);
    try {
        line.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return line.exit(error) == 0 ? 0 : kUsageError;
    }
    return std::nullopt;
}

Options PlayerDefaults() {
    std::string dataHome = Environment({"XDG_DATA_HOME"});
    if (dataHome.empty()) dataHome = Environment({"HOME", "PWD"}) + "/.local/share";
    return {
        .launch = {
            .dataDir = dataHome + "/corvane",
            .assetDir = engine::DefaultAssetDir(),
            .language = engine::LanguageOfLocale(Environment({"LC_ALL", "LC_MESSAGES", "LANG"})),
            .seed = std::random_device()(),
        }};
}

}  // namespace app
