/*
 * Builds launch options from a player's defaults and then the command line, and runs the start
 * scene on a host made of a real clock, a window and the speakers. A request for help or the
 * version, or a mistake in the line, leaves with the parser's exit code before any host exists. An
 * exception thrown in the body is logged as an error and gives exit code 1.
 */
#include <fmt/format.h>

#include "app/options.h"
#include "engine/base/console.h"
#include "engine/host/host.h"
#include "engine/host/window.h"

int main(int argc, char** argv) try {
    engine::Host::PrepareProcess();
    app::Options options = app::PlayerDefaults();
    const app::WindowSize largest;
    // Copies the default data folder before parsing can overwrite it, so --help names the default
    // even next to a --data-dir.
    const app::Help help{
        .about =
            fmt::format("Merge cars, drift to win.\nThe data folder keeps the whole log of "
                        "a run in {}, and of the run before in {}.",
                        engine::LaunchOptions::kLogFile, engine::LaunchOptions::kPreviousLogFile),
        .dataDir = options.launch.dataDir,
        .size =
            fmt::format("as tall as fits the screen, at most {}x{}", largest.width, largest.height),
        .language = "from the locale"};
    if (const auto exitCode = app::ParseOptions(argc, argv, help, options)) return *exitCode;

    // A player's terminal shows what went wrong; the file beside the save keeps the rest.
    options.launch.keepLog = true;
    engine::Console::PrintFrom(options.verbose ? engine::Severity::Info
                                               : engine::Severity::Warning);

    std::optional<glm::ivec2> size;
    if (options.size) size.emplace(options.size->width, options.size->height);
    engine::Host host(options.launch, {.clock = std::make_unique<engine::RealClock>(),
                                       .display = std::make_unique<engine::Window>(size),
                                       .audio = engine::AudioDevice::OpenSpeakers()});
    host.LoadStartScene();
    host.Run();
    return 0;
} catch (const std::exception& failure) {
    engine::Console::Error(failure.what());
    return 1;
}
