/*
 * Turns a command line into Options, on top of the defaults that the caller has put there, and
 * makes a player's defaults from the environment. ParseOptions registers the shared options and
 * the caller's extra ones with CLI11, wraps their descriptions, and only then parses. The
 * callbacks write straight into the caller's variables and report bad text by throwing
 * CLI::ValidationError, which ParseOptions turns into an exit code.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <random>
#include <span>

#include "engine/base/text.h"
#include "engine/host/host.h"

namespace app {
namespace {

constexpr int kUsageError = 2;
constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;
// The help fits in 80 columns, with that of each option from the 24th on.
constexpr size_t kHelpWidth = 80;
constexpr size_t kOptionColumn = 24;

/// The first of these variables that is set and not empty.
std::string Environment(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

WindowSize ParseSize(const std::string& text) {
    WindowSize size;
    char rest = 0;
    // Five digits at most keep each number within an int; a longer one leaves a digit where the x
    // or the end belongs. The last %c catches leftovers: `720x1280` reads 2 items, `720x1280p`
    // reads 3 and `720` reads 1, so only the first passes.
    const int read = std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest);
    // A side that was not read keeps its default of 720 or 1280, which is within the limits, so
    // the count of items has to be checked as well as the range.
    const auto [least, most] = std::minmax(size.width, size.height);
    if (read != 2 || least < kSmallestSide || most > kLargestSide)
        throw CLI::ValidationError("--size", "'" + text + "' is not a size such as 720x1280");
    return size;
}

/// Those that the game has texts for; any other falls back to English. The garage has only the
/// first three, and shows English in place of the others.
constexpr engine::Language kLanguages[] = {
    engine::Language::English, engine::Language::ChineseSimplified,
    engine::Language::ChineseTraditional, engine::Language::French, engine::Language::Russian};
constexpr size_t kGarageLanguages = 3;

/// "English, ChineseSimplified or ChineseTraditional".
std::string LanguageNames(std::span<const engine::Language> languages) {
    std::string names;
    // The separator goes in front of each name. The test for the first name comes before that for
    // the last, so a single language is listed without an "or".
    for (size_t i = 0; i < languages.size(); ++i)
        names.append(i == 0                      ? ""
                     : i + 1 == languages.size() ? " or "
                                                 : ", ")
            .append(engine::LanguageName(languages[i]));
    return names;
}

engine::Language ParseLanguage(const std::string& text) {
    // Qualified, as the plain name would be this function again. Text that the engine does not
    // know and a language missing from kLanguages fail alike.
    const auto language = engine::ParseLanguage(text);
    if (!language || std::ranges::find(kLanguages, *language) == std::end(kLanguages))
        throw CLI::ValidationError("--language", "'" + text + "' is not a language of the game: " +
                                                     LanguageNames(kLanguages));
    return *language;
}

// std::from_chars skips no blanks and takes no plus sign. `12a` stops before the end, `-5` is
// invalid for an unsigned Number, and a value too large for the type sets `ec`; all of these are
// refused.
template <class Number>
Number ParseNumber(const std::string& name, const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    if (const auto read = std::from_chars(text.data(), end, number);
        read.ec != std::errc() || read.ptr != end)
        throw CLI::ValidationError(name, "'" + text + "' is not a whole number");
    return number;
}

/// In lines of at most `width` characters, but for a longer word. A line that fits is kept as it
/// is.
std::string Wrapped(std::string_view text, size_t width) {
    std::string lines;
    for (const std::string_view paragraph : engine::Split(text, '\n')) {
        if (!lines.empty()) lines += '\n';
        size_t lineStart = lines.size();
        if (paragraph.size() <= width) {
            lines += paragraph;
            continue;
        }
        for (const std::string_view word : engine::Split(paragraph, ' ')) {
            // Counts the line so far, a blank and the word. At width 10, "merge" and "cars" make 5
            // + 1 + 4 = 10 and share a line; "now" would make 14 and starts the next.
            const bool fits = lines.size() - lineStart + 1 + word.size() <= width;
            if (lines.size() > lineStart) lines += fits ? ' ' : '\n';
            // Taken after the break was added, so that the newline does not count towards the new
            // line's width.
            if (!fits) lineStart = lines.size();
            lines += word;
        }
    }
    return lines;
}

// The newline makes the default a paragraph of its own, which Wrapped keeps apart from the
// description.
std::string Default(const std::string& text) {
    return text.empty() ? "" : "\n(default: " + text + ")";
}

/// The mistake in a line of the program's own words, and where to read more.
std::string Mistake(const CLI::App* line, const CLI::Error& error) {
    std::string mistake = error.what();
    // Arguments that nothing claimed are named by the program itself: `--foo bar` gives "--foo,
    // bar are not options." Other errors keep CLI11's wording.
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        const std::vector<std::string> extras = line->remaining();
        mistake = fmt::format("{} {}.", fmt::join(extras, ", "),
                              extras.size() == 1 ? "is not an option" : "are not options");
    }
    return fmt::format("{}\n{} --help lists the options.\n", mistake, line->get_name());
}

}  // namespace

// The pointers in `extras` must stay valid throughout the call, as the parse writes through them.
// After a mistake, options handled before it may already have been written.
std::optional<int> ParseOptions(int argc, char** argv, const Help& help, Options& options,
                                const std::vector<ExtraOption>& extras) {
    CLI::App line(Wrapped(help.about, kHelpWidth));
    line.set_help_flag("-h,--help", "Print this, and start nothing");
    line.set_version_flag("--version", "Corvane " + std::string(engine::Application::Version()),
                          "Print the version, and start nothing");
    line.add_option("--data-dir", options.launch.dataDir,
                    "Where progress is kept" + Default(help.dataDir))
        ->type_name("DIR");
    line.add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); },
            "The window's size in pixels" + Default(help.size))
        ->type_name("WxH");
    // Split at kGarageLanguages, the help reads "English, ChineseSimplified or ChineseTraditional;
    // for the race alone also French or Russian".
    const std::span<const engine::Language> languages(kLanguages);
    line.add_option_function<std::string>(
            "--language",
            [&](const std::string& text) { options.launch.language = ParseLanguage(text); },
            LanguageNames(languages.first(kGarageLanguages)) + "; for the race alone also " +
                LanguageNames(languages.subspan(kGarageLanguages)) + Default(help.language))
        ->type_name("NAME");
    line.add_option("--scene", options.launch.scene,
                    "A development scene to enter once the game is up: Endless, Game, Debug, "
                    "Gallery or Controls")
        ->type_name("NAME");
    line.add_flag("--debugger", options.launch.debugger,
                  "Show the frame rate, which opens the in-game debugger when tapped");
    line.add_flag("--verbose", options.verbose,
                  "Print the whole log here, not only warnings and errors");
    for (const ExtraOption& extra : extras) {
        // Called by std::visit with whichever pointer the variant holds, so every branch has to
        // return the same type. Numbers arrive as text and go through ParseNumber for its message.
        // That callback runs during the parse, when the parameter `value` is gone, hence its
        // copies.
        const auto add = [&](auto* value) -> CLI::Option* {
            using Value = std::remove_pointer_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, bool>)
                return line.add_flag(extra.name, *value, extra.help);
            else if constexpr (std::is_same_v<Value, std::string>)
                return line.add_option(extra.name, *value, extra.help);
            else
                return line.add_option_function<std::string>(
                    extra.name,
                    [value, name = extra.name](const std::string& text) {
                        *value = ParseNumber<Value>(name, text);
                    },
                    extra.help);
        };
        CLI::Option* option = std::visit(add, extra.value);
        option->required(!extra.name.starts_with('-'));
        if (!extra.placeholder.empty()) option->type_name(extra.placeholder);
    }

    // The list includes the help and version flags. This has to follow the last option added, or
    // later ones would stay unwrapped. Each description gets 80 - 24 = 56 columns.
    for (CLI::Option* option : line.get_options())
        option->description(Wrapped(option->get_description(), kHelpWidth - kOptionColumn));
    line.get_formatter()->column_width(kOptionColumn);
    line.failure_message(Mistake);
    try {
        line.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help and --version too. `exit` prints the text or the Mistake and
        // returns CLI11's code; 0 stays 0, and any other becomes 2.
        return line.exit(error) == 0 ? 0 : kUsageError;
    }
    return std::nullopt;
}

Options PlayerDefaults() {
    // Without XDG_DATA_HOME, a HOME of /home/me leads to /home/me/.local/share/corvane. PWD stands
    // in only when HOME is unset or empty.
    std::string dataHome = Environment({"XDG_DATA_HOME"});
    if (dataHome.empty()) dataHome = Environment({"HOME", "PWD"}) + "/.local/share";
    // LC_ALL, LC_MESSAGES, LANG is the order in which POSIX lets one locale variable override the
    // next, and Environment takes the first that is filled.
    return {
        .launch = {
            .dataDir = dataHome + "/corvane",
            .assetDir = engine::DefaultAssetDir(),
            .language = engine::LanguageOfLocale(Environment({"LC_ALL", "LC_MESSAGES", "LANG"})),
            .seed = std::random_device()(),
        }};
}

}  // namespace app
