#pragma once

#include <map>
#include <string>

#include "engine/base/bytes.h"

struct sqlite3;

namespace engine {

/// The bytes of a store and of the files beside it, for SQLite to read as it reads them on disk:
/// the writes that a log or a journal holds are taken in, in memory only. Nothing reaches a disk,
/// so a store that fails to read here is damaged in the bytes given.
class StoreInMemory {
public:
    /// A file grows to at most this. A write past it, as damaged bytes may ask for (a journal that
    /// says the store held terabytes), fails as one that found no memory for it.
    static constexpr size_t kMostBytes = size_t{256} << 20;

    /// `files` by what follows the store's name: "" for the store itself, "-wal", "-journal".
    explicit StoreInMemory(std::map<std::string, Bytes> files);
    ~StoreInMemory();
    StoreInMemory(const StoreInMemory&) = delete;

    /// A connection as sqlite3_open_v2 makes it, in exclusive locking mode (the index of a log is
    /// kept in its memory); SQLite's status. Close it before this goes.
    int Open(sqlite3** database) const;

private:
    std::string m_Name;
};

}  // namespace engine
