/*
 * Gives SQLite a file system made of byte arrays, so that it can open a store with its log or
 * journal and change them without a disk. A StoreInMemory puts its files in one map shared by the
 * process, under names that start with its own; Open makes a connection through the registered
 * layer, whose calls find the files there by name. An open file shares its bytes with the map.
 * What has nothing to do with files, such as randomness and time, goes to the system's layer.
 */
#include "engine/host/store_in_memory.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

namespace engine {
namespace {

constexpr const char* kLayerName = "corvane-memory";

/// Every store in memory, by the full name of each of its files.
struct Files {
    // Guards the map only; the bytes are read and written without it.
    std::mutex lock;
    std::map<std::string, std::shared_ptr<Bytes>, std::less<>> byName;
};

Files& AllFiles() {
    // Never deleted, so a store that is destroyed while the process exits still finds the map.
    static auto* files = new Files;
    return *files;
}

struct File {
    sqlite3_file base;  ///< First, as SQLite sees only this.
    std::shared_ptr<Bytes> bytes;
};

Bytes& BytesOf(sqlite3_file* file) { return *reinterpret_cast<File*>(file)->bytes; }

int Close(sqlite3_file* file) {
    reinterpret_cast<File*>(file)->~File();
    return SQLITE_OK;
}

int Read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
    const Bytes& bytes = BytesOf(file);
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    // Past the end the difference is negative and clamps to 0. With 100 bytes, a read of 50 at
    // offset 80 gets 20, and the other 30 are zeroed, as SQLite requires of a short read.
    const auto got = static_cast<int>(std::clamp<sqlite3_int64>(size - offset, 0, amount));
    if (got > 0) std::memcpy(into, bytes.data() + offset, got);
    if (got == amount) return SQLITE_OK;
    std::memset(static_cast<uint8_t*>(into) + got, 0, amount - got);
    return SQLITE_IOERR_SHORT_READ;
}

int Write(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset) try {
    Bytes& bytes = BytesOf(file);
    // Subtracting from the limit avoids a sum of offset and amount that could overflow. A page of
    // 4096 bytes fits last at offset 268431360; one byte further is refused.
    if (offset < 0 || amount < 0 || offset > sqlite3_int64{StoreInMemory::kMostBytes} - amount)
        return SQLITE_IOERR_NOMEM;
    const auto end = static_cast<size_t>(offset) + amount;
    if (bytes.size() < end) bytes.resize(end);
    std::memcpy(bytes.data() + offset, from, amount);
    return SQLITE_OK;
} catch (const std::bad_alloc&) {
    return SQLITE_IOERR_NOMEM;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    Bytes& bytes = BytesOf(file);
    bytes.resize(std::min(bytes.size(), static_cast<size_t>(size)));
    return SQLITE_OK;
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    *size = static_cast<sqlite3_int64>(BytesOf(file).size());
    return SQLITE_OK;
}

// Serves as sync, lock and unlock: nothing has to reach a disk, and no other process can see these
// bytes.
int Done(sqlite3_file*, int) { return SQLITE_OK; }
int NoLockOfOthers(sqlite3_file*, int* held) { return *held = 0, SQLITE_OK; }
int NoControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int SectorSize(sqlite3_file*) { return 4096; }
int NoCharacteristics(sqlite3_file*) { return 0; }

// Version 1: no shared memory, so a log's index is kept by the connection, in exclusive mode.
constexpr sqlite3_io_methods kMethods = {
    .iVersion = 1,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Done,
    .xFileSize = FileSize,
    .xLock = Done,
    .xUnlock = Done,
    .xCheckReservedLock = NoLockOfOthers,
    .xFileControl = NoControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = NoCharacteristics,
};

int OpenFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* flagsOut) try {
    std::shared_ptr<Bytes> bytes;
    if (name) {
        Files& files = AllFiles();
        const std::lock_guard guard(files.lock);
        // The lookup adds an empty entry for an unknown name, which has to go again when the file
        // may not be created; otherwise Access would report it as there.
        auto& found = files.byName[name];
        if (!found && !(flags & SQLITE_OPEN_CREATE)) {
            files.byName.erase(name);
            return SQLITE_CANTOPEN;
        }
        if (!found) found = std::make_shared<Bytes>();
        bytes = found;
    } else {
        bytes = std::make_shared<Bytes>();  // A file of SQLite's own, which no name reaches.
    }
    // SQLite hands over raw memory of szOsFile bytes and frees it itself, so the object is
    // constructed in place here, and Close only runs its destructor, which gives up the share of
    // the bytes.
    new (file) File{{&kMethods}, std::move(bytes)};
    if (flagsOut) *flagsOut = flags;
    return SQLITE_OK;
} catch (const std::bad_alloc&) {
    return SQLITE_NOMEM;
}

int Delete(sqlite3_vfs*, const char* name, int) {
    Files& files = AllFiles();
    const std::lock_guard guard(files.lock);
    // Only the name goes: a connection that still has the file open keeps the bytes through its
    // own share.
    files.byName.erase(name);
    return SQLITE_OK;
}

int Access(sqlite3_vfs*, const char* name, int, int* found) {
    Files& files = AllFiles();
    const std::lock_guard guard(files.lock);
    *found = files.byName.contains(name);
    return SQLITE_OK;
}

int FullName(sqlite3_vfs*, const char* name, int room, char* full) {
    sqlite3_snprintf(room, full, "%s", name);
    return SQLITE_OK;
}

sqlite3_vfs* System(sqlite3_vfs* layer) { return static_cast<sqlite3_vfs*>(layer->pAppData); }

void* DlOpen(sqlite3_vfs* layer, const char* name) {
    return System(layer)->xDlOpen(System(layer), name);
}
void DlError(sqlite3_vfs* layer, int room, char* error) {
    System(layer)->xDlError(System(layer), room, error);
}
void (*DlSym(sqlite3_vfs* layer, void* library, const char* name))() {
    return System(layer)->xDlSym(System(layer), library, name);
}
void DlClose(sqlite3_vfs* layer, void* library) { System(layer)->xDlClose(System(layer), library); }
int Randomness(sqlite3_vfs* layer, int room, char* into) {
    return System(layer)->xRandomness(System(layer), room, into);
}
int Sleep(sqlite3_vfs* layer, int microseconds) {
    return System(layer)->xSleep(System(layer), microseconds);
}
int CurrentTime(sqlite3_vfs* layer, double* days) {
    return System(layer)->xCurrentTime(System(layer), days);
}
int LastError(sqlite3_vfs*, int, char*) { return 0; }

/// Registers the layer once; its name.
const char* Layer() {
    static const char* name = [] {
        static sqlite3_vfs layer = {
            .iVersion = 1,
            .szOsFile = sizeof(File),
            .mxPathname = 512,
            .zName = kLayerName,
            .pAppData = sqlite3_vfs_find(nullptr),
            .xOpen = OpenFile,
            .xDelete = Delete,
            .xAccess = Access,
            .xFullPathname = FullName,
            .xDlOpen = DlOpen,
            .xDlError = DlError,
            .xDlSym = DlSym,
            .xDlClose = DlClose,
            .xRandomness = Randomness,
            .xSleep = Sleep,
            .xCurrentTime = CurrentTime,
            .xGetLastError = LastError,
        };
        // Not the default, so connections that name no layer keep using the system's.
        sqlite3_vfs_register(&layer, /*makeDflt=*/0);
        return kLayerName;
    }();
    return name;
}

std::atomic<int> storesMade = 0;

}  // namespace

// The counter gives each store a folder of its own: the log of the first one is
// "/memory-1/preferences.db-wal".
StoreInMemory::StoreInMemory(std::map<std::string, Bytes> files)
    : m_Name("/memory-" + std::to_string(++storesMade) + "/preferences.db") {
    Files& all = AllFiles();
    const std::lock_guard guard(all.lock);
    for (auto& [suffix, bytes] : files)
        all.byName[m_Name + suffix] = std::make_shared<Bytes>(std::move(bytes));
}

StoreInMemory::~StoreInMemory() {
    Files& all = AllFiles();
    const std::lock_guard guard(all.lock);
    // The name is matched with its whole folder, so removing "/memory-1/preferences.db" leaves the
    // files of "/memory-10/preferences.db" alone.
    std::erase_if(all.byName, [&](const auto& file) { return file.first.starts_with(m_Name); });
}

int StoreInMemory::Open(sqlite3** database) const {
    const int status = sqlite3_open_v2(m_Name.c_str(), database, SQLITE_OPEN_READWRITE, Layer());
    if (status != SQLITE_OK) return status;
    // Has to come before the first read: without shared memory SQLite can use a store with a
    // write-ahead log only in exclusive mode.
    return sqlite3_exec(*database, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
}

}  // namespace engine
