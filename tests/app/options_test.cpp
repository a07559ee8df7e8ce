/*
 * Feeds made-up command lines to app::ParseOptions through the helper Parse, and checks the
 * result, the console output and the options that were filled in. An empty result lets the program
 * go on; a number is its exit code, 0 after --version or --help and 2 after a mistake. The last
 * test needs no command line and maps locale names straight to languages.
 */
#include "app/options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/text.h"

namespace {

std::optional<int> Parse(std::vector<const char*> words, app::Options& options,
                         const std::vector<app::ExtraOption>& extras = {},
                         const app::Help& help = {}) {
    // A command line begins with the program's name, so {"--size", "720"} is parsed as three
    // words. `words` is a copy, which leaves the caller's list as it was.
    words.insert(words.begin(), "corvane");
    return app::ParseOptions(static_cast<int>(words.size()), const_cast<char**>(words.data()), help,
                             options, extras);
}

TEST(Options, AMistakeExitsWithTwo) {
    app::Options options;
    const std::vector<const char*> mistakes[] = {{"--fast"},
                                                 {"--size", "720"},
                                                 {"--size", "0x0"},
                                                 {"--language", "Elvish"},
                                                 {"--language", "German"},
                                                 {"--scene"}};
    for (const auto& words : mistakes) EXPECT_EQ(Parse(words, options), 2) << words[0];
    EXPECT_EQ(Parse({"--version"}, options), 0);

    // A language that the game has no texts for is named with those that it has.
    testing::internal::CaptureStderr();
    Parse({"--language", "German"}, options);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("'German' is not a language of the game: English, "
                                   "ChineseSimplified, ChineseTraditional, French or Russian"));

    // Expects an empty optional. An exit code of 0 would fail here too, since an optional that
    // holds 0 still counts as true.
    EXPECT_FALSE(Parse({"--size", "450x800", "--language", "french"}, options));
    EXPECT_EQ(options.size->height, 800);
    EXPECT_EQ(options.launch.language, engine::Language::French);
}

TEST(Options, AMistakeIsToldInALineOfItsOwnThatPointsToTheHelp) {
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--size", "720"}, "--size: '720' is not a size such as 720x1280"},
        {{"--bogus", "x"}, "--bogus, x are not options."},
        {{"--count", "many"}, "--count: 'many' is not a whole number"}};
    for (const auto& [words, mistake] : cases) {
        // Fresh for each case, so that nothing an earlier command line set can carry over.
        app::Options options;
        int count = 0;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Parse(words, options, {{"--count", "How many", &count}}), 2);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string(mistake) + "\ncorvane --help lists the options.\n");
    }
}

TEST(Options, TheHelpFitsATerminalAndSaysWhatGoesWithoutAnOption) {
    app::Options options;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Parse({"--help"}, options, {},
                    {.about = "Merge cars.", .dataDir = "/home/ann/.local/share/corvane"}),
              0);
    const std::string help = testing::internal::GetCapturedStdout();
    EXPECT_THAT(help, testing::HasSubstr("(default: /home/ann/.local/share/corvane)"));
    // The phrase has to stand unbroken on one line: if the help were wrapped inside it, the search
    // would miss it.
    EXPECT_THAT(help, testing::HasSubstr("race alone also French or Russian"));
    for (const std::string_view line : engine::Split(help, '\n')) EXPECT_LE(line.size(), 80u);
}

TEST(Options, TheLanguageComesFromTheLocale) {
    using enum engine::Language;
    // The region chooses between the two kinds of Chinese, and an encoding after the dot changes
    // nothing. An empty locale counts as English, but a code that is not recognised gives Unknown.
    const std::pair<const char*, engine::Language> cases[] = {{"", English},
                                                              {"C.UTF-8", English},
                                                              {"ru_RU.UTF-8", Russian},
                                                              {"vi", Vietnamese},
                                                              {"zh_CN.UTF-8", ChineseSimplified},
                                                              {"zh_TW", ChineseTraditional},
                                                              {"xx_XX", Unknown}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(engine::LanguageOfLocale(locale), language) << locale;
}

}  // namespace
