/*
 * Reads the command line and a script, then plays the script on a driver, either straight through
 * or by way of TakeUp. CommandLine gathers what both need, and its Parse runs more than once,
 * because the script to read is named on the command line and may bring options of its own.
 * Failures come up as exceptions and end in an exit code of 1. TakeUp catches those of the play
 * itself, so that it can still say where the run's pictures and log are.
 */
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/host/host.h"
#include "tools/drive/run_folder.h"
#include "tools/drive/take_up.h"

namespace {

struct CommandLine {
    std::string script;
    std::string out;
    std::string takeUp;  ///< The folder of the scripts that take up a saved game.
    app::Options options;
    drive::Setup setup;

    // Gives an exit code when the program should end at once, and nothing when it should go on.
    // Each call writes over the values of the one before, so the last call decides.
    std::optional<int> Parse(std::vector<char*> words) {
        const app::WindowSize size;
        app::Help help{
            .about = "Plays the game off screen from a script of these commands:\n",
            .dataDir = "a new one, removed at the end",
            .size = fmt::format("{}x{}", size.width, size.height),
            .language = std::string(engine::LanguageName(engine::LaunchOptions{}.language))};
        // The help lists the commands from the same table that scripts are checked against, so a
        // new command shows up by itself.
        for (const auto& [name, command] : drive::Command::All())
            help.about.append("  ").append(command.usage).append("\n");
        const auto exitCode = app::ParseOptions(
            static_cast<int>(words.size()), words.data(), help, options,
            {{"script", "The script's file, or - for standard input", &script, "FILE"},
             {"--seed", "Of all chance in the run (default: 1)", &options.launch.seed, "N"},
             {"--fps", "Frames for each second of the virtual clock (default: 60)",
              &setup.frameRate, "N"},
             {"--out", "Where screenshots go (default: here)", &out, "DIR"},
             {"--real-time",
              "From the machine's time of day, no faster than real time, as a player's folder "
              "needs (default: from noon on 15 June 2026, as fast as it goes)",
              &setup.realTime},
             {"--take-up",
              "As ./play does with no display: the script on a new game, and a saved one taken "
              "up as its player would, by DIR/welcome-back.drive and then the script from the "
              "guide-step at which the game stands, or past the guide DIR/returning-player.drive. "
              "It needs --out, which is the run's own (while another run has it, the first free "
              "name with -2, -3… after it), loses its last run's pictures once the game is up, "
              "and holds the new game in game/ unless --data-dir says where",
              &takeUp, "DIR"}});
        // The setup is filled from the options again on each call, so it matches the latest parse.
        // The frame rate and the clock are not here, as the parser writes them straight into it.
        setup.outDir = out.empty() ? "." : out;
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
    // An empty file is a valid script, so only a file that did not open or broke off while being
    // read fails.
    if (!file.is_open() || file.bad()) throw drive::Failure("Cannot read " + path);
    return text;
}

/// Says where what the run wrote is: its pictures, once the last run's are gone, and its log.
void TellWhereItIs(const drive::RunFolder& out, bool hasOwnPictures) {
    const std::string log = engine::Console::KeptIn();
    // The caller knows whether the last run's pictures are gone; the folder knows whether there
    // are any now. Both must hold before pictures are called this run's.
    hasOwnPictures = hasOwnPictures && out.HasPictures();
    if (hasOwnPictures && !log.empty())
        fmt::print("Its screenshots are in {}, and its whole log is in {}\n", out.Path(), log);
    else if (hasOwnPictures)
        fmt::print("Its screenshots are in {}\n", out.Path());
    else if (!log.empty())
        fmt::print("Its whole log is in {}\n", log);
}

int TakeUp(CommandLine& line, const drive::Script& script) {
    // Its pictures go, so they are never looked for where the player did not say.
    if (line.out.empty()) throw drive::Failure("--take-up needs --out, the run's own folder.");
    // This comes before the folder, so that if it throws, no folder has been made and no old game
    // removed.
    const drive::TakeUp takeUp(script, line.takeUp);
    // Declared before the driver, so it is destroyed after it: the folder stays locked until the
    // game is down.
    const drive::RunFolder out(line.out);
    line.setup.outDir = out.Path();
    // Only the run's own game folder is emptied. One that the player named with --data-dir is left
    // as it is. A missing folder is no error for remove_all.
    if (line.setup.launch.dataDir.empty()) {
        line.setup.launch.dataDir = out.Path() + "/game";
        std::error_code failure;
        std::filesystem::remove_all(line.setup.launch.dataDir, failure);
        if (failure)
            throw drive::Failure(fmt::format("The last game in '{}' cannot be removed: {}.",
                                             line.setup.launch.dataDir, failure.message()));
    }
    drive::Driver driver(line.setup);
    // Stays false when the play fails before the callback has run. The pictures in the folder are
    // then still the last run's, and are not announced.
    bool isCleared = false;
    try {
        takeUp.Play(driver, [&](std::string_view what) {
            out.ClearPictures();
            isCleared = true;
            if (line.setup.realTime)
                fmt::print("Off screen, on the real clock, a script {}: a minute or two.\n", what);
            else
                fmt::print("Off screen, a script {}.\n", what);
        });
    } catch (const std::exception& failure) {
        engine::Console::Error(failure.what());
        TellWhereItIs(out, isCleared);
        return 1;
    }
    TellWhereItIs(out, isCleared);
    return 0;
}

}  // namespace

// The try block spans the whole function, so its locals, the driver among them, are destroyed
// before the handler logs the failure.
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
    // The script's name goes in as the file argument, which its options line does not hold. It is
    // added before any pointers are taken below, since growing the vector could move the strings
    // that they point into.
    own.push_back(line.script);
    std::vector<char*> words{argv[0]};
    for (std::string& word : own) words.push_back(word.data());
    if (const auto exitCode = line.Parse(words)) return *exitCode;
    // Parsed once more, to put the command line on top: with --fps 60 there and --fps 30 in the
    // script, the rate goes 60, 30, 60. The exit code is not looked at, as these same words gave
    // none the first time.
    line.Parse(given);

    // As in the game: warnings and errors here, every line in the data folder's log.
    line.setup.launch.keepLog = true;
    engine::Console::PrintFrom(line.options.verbose ? engine::Severity::Info
                                                    : engine::Severity::Warning);
    if (!line.takeUp.empty()) return TakeUp(line, script);
    drive::Driver driver(line.setup);
    script.PlayToTheEnd(driver);
    return 0;
} catch (const std::exception& failure) {
    engine::Console::Error(failure.what());
    return 1;
}
