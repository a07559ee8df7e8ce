#pragma once

#include <string>

/// Makes a look at one path (stat, lstat) fail with `error`, as a failing disk, or a rule of the
/// system on that name alone, refuses it while the folder stays open. It holds for the calls of
/// this test program, whose code the engine's is; the path is known by how it is spelt.
class StatFault {
public:
    StatFault(std::string path, int error);
    ~StatFault();
    StatFault(const StatFault&) = delete;

    /// Looks at the path so far, failed ones included.
    static int Looks();
};
