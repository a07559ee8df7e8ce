#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/host/application.h"

namespace app {

struct WindowSize {
    int width = 720;
    int height = 1280;
};

/// The command line that the game and its tools share.
struct Options {
    engine::LaunchOptions launch;
    std::optional<WindowSize> size;
    bool verbose = false;  ///< Print every line of the log, not only warnings and errors.
};

/// What --help says of a program beside its options: what it does, and what it takes for a shared
/// option that is not given.
struct Help {
    std::string about;
    std::string dataDir;
    std::string size;
    std::string language;
};

/// An option of one program only. A name without dashes is a required argument; a bool is a flag.
struct ExtraOption {
    std::string name;
    std::string help;
    std::variant<std::string*, int*, uint64_t*, bool*> value;
    std::string placeholder;  ///< The word for its value in the help, as in `--seed N`.
};

/// Fills in what was given and leaves the rest of `options` as it is. Returns the code to exit
/// with when the program should not run: 0 after --help or --version, 2 after a mistake, which is
/// named in one line with a pointer to --help.
std::optional<int> ParseOptions(int argc, char** argv, const Help& help, Options& options,
                                const std::vector<ExtraOption>& extras = {});

/// What a player gets: their own data folder and language, and a fresh seed.
Options PlayerDefaults();

}  // namespace app
