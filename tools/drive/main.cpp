#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/host/host.h"
#include "tools/drive/script.h"

namespace {

struct CommandLine {
    std::string script;
    app::Options options;
    drive::Setup setup;

    std::optional<int> Parse(std::vector<char*> words) {
        const app::WindowSize size;
        app::Help help{
            .about = "Plays the game off screen from a script of these commands:\n",
            .dataDir = "a new one, removed at the end",
            .size = fmt::format("{}x{}", size.width, size.height),
            .language = std::string(engine::LanguageName(engine::LaunchOptions{}.language))};
        for (const auto& [name, command] : drive::Command::All())
            help.about.append("  ").append(command.usage).append("\n");
        const auto exitCode = app::ParseOptions(
            static_cast<int>(words.size()), words.data(), help, options,
            {{"script", "The script's file, or - for standard input", &script, "FILE"},
             {"--seed", "Of all chance in the run (default: 1)", &options.launch.seed, "N"},
             {"--fps", "Frames for each second of the virtual clock (default: 60)",
              &setup.frameRate, "N"},
             {"--out", "Where screenshots go (default: here)", &setup.outDir, "DIR"},
             {"--real-time",
              "From the machine's time of day, no faster than real time, as a player's folder "
              "needs (default: from noon on 15 June 2026, as fast as it goes)",
              &setup.realTime}});
        setup.launch = options.launch;
        setup.size = options.size.value_or(app::WindowSize{});
        return exitCode;
    }
};

// Reading the script is what the driver is asked to do, so a pipe (`<(...)`) is as good as a file.
std::string ReadScript(const std::string& path) {
    if (path == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    std::ifstream file(path);
    std::string text{std::istreambuf_iterator<char>(file), {}};
    if (!file.is_open() || file.bad()) throw drive::Failure("Cannot read " + path);
    return text;
}

}  // namespace

int main(int argc, char** argv) try {
    engine::Host::PrepareProcess();
    // Its lines show as they come, also through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    const std::vector<char*> given(argv, argv + argc);
    CommandLine line;
    if (const auto exitCode = line.Parse(given)) return *exitCode;
    const drive::Script script(ReadScript(line.script), line.script);

    // The script's own options hold unless the command line says otherwise.
    std::vector<std::string> own = script.Options();
    own.push_back(line.script);
    std::vector<char*> words{argv[0]};
    for (std::string& word : own) words.push_back(word.data());
    if (const auto exitCode = line.Parse(words)) return *exitCode;
    line.Parse(given);

    // As in the game: warnings and errors here, every line in the data folder's log.
    line.setup.launch.keepLog = true;
    engine::Console::PrintFrom(line.options.verbose ? engine::Severity::Info
                                                    : engine::Severity::Warning);
    drive::Driver driver(line.setup);
    script.PlayToTheEnd(driver);
    return 0;
} catch (const std::exception& failure) {
    engine::Console::Error(failure.what());
    return 1;
}
