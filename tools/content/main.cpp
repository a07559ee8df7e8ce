/*
 * Passes the command line to `Build`, prints the errors it returns, and exits with 0 for none, 1
 * for some and 2 for too few arguments.
 */
#include <fmt/core.h>

#include "tools/content/build.h"

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() < 3) {
        fmt::print(stderr,
                   "Usage: corvane-content SOURCE-DIR OUTPUT-DIR CACHE-DIR [TOOL-FILE...]\n");
        return 2;
    }
    const auto result =
        content::Build({words[0], words[1], words[2], {words.begin() + 3, words.end()}});
    for (const std::string& error : result.errors) fmt::print(stderr, "{}\n", error);
    return result.errors.empty() ? 0 : 1;
}
