#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

/// Calls on one file that fail, as a disk fails: the file at `path` when the fault is armed, known
/// by what it is, so that another spelling of its path or a rename does not escape it. The calls
/// chosen are counted together from when the fault is armed, from 1: the one with the number `at`
/// fails with `error`, and with `forGood` every one after it. Reads are read and pread over every
/// descriptor open on the file; looks are stat, lstat, fstatat and statx of a name that comes to it
/// (lstat of a link to it comes to the link). Every caller is refused alike, the file helpers, the
/// C++ library and SQLite too.
struct FailingReads {
    enum class Calls { Reads, Looks, ReadsAndLooks };
    std::string path;
    int at = 1;
    int error = EIO;
    bool forGood = false;
    Calls calls = Calls::Reads;
};

/// Arms the fault within this program, from now until it goes. Throws std::runtime_error when
/// nothing is at the path.
class FailingReadsHere {
public:
    explicit FailingReadsHere(const FailingReads& reads);
    ~FailingReadsHere();
    FailingReadsHere(const FailingReadsHere&) = delete;

    /// Calls of the kinds chosen on the file since the fault was armed, the failed ones too.
    static int Calls();
    /// Of those, the ones that failed: none when the fault was never met.
    static int Failed();
};

/// How a game played in a program of its own ended, and what it wrote to its standard output
/// and error.
struct GameRun {
    int exitCode = -1;  ///< -1 when it was ended by a signal.
    std::string output;
};

/// Plays `script` in the driver, on the data folder `dataDir`, with libfailing-reads.so (built
/// beside the tests from failing_reads.cpp) preloaded and armed by the environment to fail `reads`
/// from the game's start. A game that has not ended after a minute is ended.
inline GameRun PlayWithFailingReads(const std::string& script, const std::string& dataDir,
                                    const FailingReads& reads) {
    namespace fs = std::filesystem;
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    std::string folder = (fs::temp_directory_path() / "corvane-play-XXXXXX").string();
    if (!mkdtemp(folder.data())) return {.output = "No folder for the game's files."};
    const std::string played = folder + "/play.drive";
    const std::string output = folder + "/output";
    std::ofstream(played) << script;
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
        setenv("FAILING_READS_CALLS", std::to_string(static_cast<int>(reads.calls)).c_str(), 1);
        // The address sanitizer would have its own library first; the one preloaded goes before.
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        setenv(
            "ASAN_OPTIONS",
            ((sanitizer ? std::string(sanitizer) + ":" : "") + "verify_asan_link_order=0").c_str(),
            1);
        const std::string driver = programs / "corvane-drive";
        execl(driver.c_str(), driver.c_str(), played.c_str(), "--data-dir", dataDir.c_str(),
              nullptr);
        _exit(127);
    }
    int status = 0;
    waitpid(game, &status, 0);
    std::ostringstream text;
    text << std::ifstream(output).rdbuf();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}
