#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "engine/base/files.h"
#include "tests/support/temp_dir.h"

/// Reads of one file that fail, as a disk fails: the read with the number `at`, counted from 1
/// over every descriptor open on the file, and with `forGood` every read after it. Within this
/// program, read_fault.h does the same.
struct FailingReads {
    std::string path;
    int at = 1;
    int error = EIO;
    bool forGood = false;
};

/// How a game played in a program of its own ended, and what it wrote to its standard output
/// and error.
struct GameRun {
    int exitCode = -1;  ///< -1 when it was ended by a signal.
    std::string output;
};

/// Plays `script` in the driver, on the data folder `dataDir`, with failing-reads.so (built beside
/// the tests from failing_reads.cpp) preloaded to fail `reads`. A game that has not ended after a
/// minute is ended.
inline GameRun PlayWithFailingReads(const std::string& script, const std::string& dataDir,
                                    const FailingReads& reads) {
    const std::filesystem::path programs =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const TempDir folder;
    folder.Write("play.drive", script);
    const std::string output = folder / "output";
    const pid_t game = fork();
    if (game == 0) {
        alarm(60);
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        setenv("LD_PRELOAD", (programs / "libfailing-reads.so").c_str(), 1);
        setenv("FAILING_READS_PATH", reads.path.c_str(), 1);
        setenv("FAILING_READS_AT", std::to_string(reads.at).c_str(), 1);
        setenv("FAILING_READS_ERRNO", std::to_string(reads.error).c_str(), 1);
        setenv("FAILING_READS_FOR_GOOD", reads.forGood ? "1" : "0", 1);
        // The address sanitizer would have its own library first; the one preloaded goes before.
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        setenv(
            "ASAN_OPTIONS",
            ((sanitizer ? std::string(sanitizer) + ":" : "") + "verify_asan_link_order=0").c_str(),
            1);
        const std::string driver = programs / "corvane-drive";
        const std::string played = folder / "play.drive";
        execl(driver.c_str(), driver.c_str(), played.c_str(), "--data-dir", dataDir.c_str(),
              nullptr);
        _exit(127);
    }
    int status = 0;
    waitpid(game, &status, 0);
    const auto bytes = engine::ReadFile(output);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            bytes ? std::string(engine::AsText(*bytes)) : ""};
}
