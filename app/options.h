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

/// An option of one program only. A name without dashes is a required argument.
struct ExtraOption {
    std::string name;
    std::string help;
    std::variant<std::string*, int*, uint64_t*> value;
};

/// What a mistake on the command line prints beside the error: the whole usage, or a line that
/// points to --help.
enum class Mistakes { ShowUsage, PointToHelp };

/// Fills in what was given and leaves the rest of `options` as it is. Returns the code to exit
/// with when the program should not run: 0 after --help or --version, 2 after a mistake.
std::optional<int> ParseOptions(int argc, char** argv, std::string description, Options& options,
                                const std::vector<ExtraOption>& extras = {},
                                Mistakes mistakes = Mistakes::ShowUsage);

/// What a player gets: their own data folder and language, and a fresh seed.
Options PlayerDefaults();

}  // namespace app
