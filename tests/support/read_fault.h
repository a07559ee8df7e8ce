#pragma once

#include <string>

/// Makes reads of one file fail with EIO, as a disk does at a spot it cannot read: every reader in
/// this process is refused alike, the file helpers and SQLite too. Reads are counted from when the
/// fault is made; the file is known by what it is, so a rename does not escape the fault. For a
/// game played in a program of its own, as a player starts it, failing_reads.h does the same.
class ReadFault {
public:
    static constexpr int kForGood = -1;

    /// From the `first` read of the file at `path` (1 is the next one), `count` reads fail.
    ReadFault(const std::string& path, int first, int count = 1);
    ~ReadFault();
    ReadFault(const ReadFault&) = delete;

    /// Reads of the file so far, failed ones included.
    static int Reads();
};
