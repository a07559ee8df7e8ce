#include "engine/host/preference_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <new>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/base/console.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/host/preference_file_layer.h"
#include "engine/host/store_in_memory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Why a store cannot be read. Damage is found in its bytes as they are read; anything else keeps
/// the game from them now (no permission, no descriptors left, an I/O error, another program's
/// lock), and says nothing of what they hold.
class StoreFailure : public std::runtime_error {
public:
    enum class Kind {
        Damage,
        /// SQLite finds the bytes damaged, as it also does when one of its reads fails: only the
        /// bytes read again tell.
        MayBeDamage,
        /// SQLite found no memory for what it read: memory may be short, or damaged bytes ask for
        /// more than any memory holds. Only the bytes, and the memory to spare for them, tell.
        WantsMemory,
        OutOfReach,
        Locked,  ///< Held by another program: no way of reading may pass by its lock.
    };

    StoreFailure(Kind kind, const std::string& reason) : std::runtime_error(reason), kind(kind) {}

    Kind kind;
};

/// What `status`, a result of SQLite on `database` (which may be null), says of the store.
StoreFailure FailureOf(sqlite3* database, int status) {
    using enum StoreFailure::Kind;
    const int error = database ? sqlite3_system_errno(database) : 0;
    const std::string words = database ? sqlite3_errmsg(database) : sqlite3_errstr(status);
    if (status == SQLITE_IOERR_NOMEM) return {WantsMemory, words};
    switch (status & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
            if (auto refused = TakeRefusal()) return {Damage, *refused};
            return {OutOfReach, error ? std::strerror(error) : words};
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return {Locked, "another program is using it"};
        case SQLITE_NOMEM: return {WantsMemory, words};
        case SQLITE_FULL:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_READONLY:
        case SQLITE_PROTOCOL:
        case SQLITE_NOLFS: return {OutOfReach, words};
        default: return {MayBeDamage, words};  // Not a store, damaged pages, a schema that fails.
    }
}

StoreFailure Damage(const std::string& reason) { return {StoreFailure::Kind::Damage, reason}; }

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : m_Database(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &m_Statement, nullptr) != SQLITE_OK) Fail();
    }
    ~Statement() { sqlite3_finalize(m_Statement); }
    Statement(const Statement&) = delete;

    void Bind(int index, int64_t value) { sqlite3_bind_int64(m_Statement, index, value); }
    void Bind(int index, double value) { sqlite3_bind_double(m_Statement, index, value); }
    void Bind(int index, const std::string& value) {
        sqlite3_bind_text64(m_Statement, index, value.data(), value.size(), nullptr, SQLITE_UTF8);
    }

    /// False when there are no more rows.
    bool Step() {
        const int status = sqlite3_step(m_Statement);
        if (status != SQLITE_ROW && status != SQLITE_DONE) Fail();
        return status == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Statement, column));
        return text ? std::string(text, sqlite3_column_bytes(m_Statement, column)) : "";
    }

    PreferenceValue Value(int column) const {
        switch (sqlite3_column_type(m_Statement, column)) {
            case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(m_Statement, column)};
            case SQLITE_FLOAT: return sqlite3_column_double(m_Statement, column);
            default: return Text(column);
        }
    }

private:
    [[noreturn]] void Fail() const {
        throw FailureOf(m_Database, sqlite3_extended_errcode(m_Database));
    }

    sqlite3* m_Database;
    sqlite3_stmt* m_Statement = nullptr;
};

void Execute(sqlite3* database, const char* sql) { Statement(database, sql).Step(); }

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)";
/// kCreateTable as the store keeps it.
constexpr std::string_view kGameTable = "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)";

/// A table of another shape is read within these: a view may make rows without end, or take for
/// ever over one. The game's own holds a few hundred rows at most, and far less than a mebibyte.
constexpr int kMostRows = 100'000;
constexpr int kMostMebibytes = 64;
constexpr int kStepsBetweenChecks = 1000;
constexpr int kMostChecks = 20'000;

/// What SQLite keeps beside a store: the log of its newest writes, the log's index, and the
/// journal of a store in another mode.
constexpr const char* kBeside[] = {"-wal", "-shm", "-journal"};

/// A save's files are read into memory up to this; the game's own take a few KiB.
constexpr size_t kMostBytesInMemory = StoreInMemory::kMostBytes;

/// Reading a store takes no more memory than its bytes and this, whatever its damage asks for.
constexpr size_t kMemoryToSpareBesideAStore = size_t{64} << 20;

/// Whether the memory that reading a store of `bytes` takes cannot be had now. It is only taken
/// for a moment, and never touched.
bool MemoryIsShort(size_t bytes) {
    const size_t room =
        std::min(bytes, SIZE_MAX - kMemoryToSpareBesideAStore) + kMemoryToSpareBesideAStore;
    void* taken = mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (taken == MAP_FAILED) return true;
    munmap(taken, room);
    return false;
}

std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

/// The rows of `select`, a key and a value, within the bounds. Of a table's rows with one key, the
/// last written holds.
PreferenceValues ReadWithinBounds(sqlite3* database, const std::string& select, bool ofATable) {
    int checksLeft = kMostChecks;
    const auto check = [](void* left) { return int{--*static_cast<int*>(left) < 0}; };
    sqlite3_progress_handler(database, kStepsBetweenChecks, check, &checksLeft);
    sqlite3_limit(database, SQLITE_LIMIT_LENGTH, kMostMebibytes << 20);
    struct Unbound {
        sqlite3* database;
        ~Unbound() { sqlite3_progress_handler(database, 0, nullptr, nullptr); }
    } unbound{database};

    std::optional<Statement> rows;
    try {
        if (ofATable) rows.emplace(database, (select + " ORDER BY rowid").c_str());
    } catch (const StoreFailure&) {
        // A table without row numbers.
    }
    if (!rows) rows.emplace(database, select.c_str());
    PreferenceValues values;
    int64_t bytesLeft = int64_t{kMostMebibytes} << 20;
    try {
        for (int rowsLeft = kMostRows; rows->Step();) {
            if (--rowsLeft < 0)
                throw Damage(
                    fmt::format("its table of preferences has more than {} rows", kMostRows));
            std::string key = rows->Text(0);
            PreferenceValue value = rows->Value(1);
            const auto* text = std::get_if<std::string>(&value);
            bytesLeft -= std::ssize(key) + (text ? std::ssize(*text) : 8);
            if (bytesLeft < 0)
                throw Damage(
                    fmt::format("its table of preferences holds more than {} MiB", kMostMebibytes));
            values.insert_or_assign(std::move(key), std::move(value));
        }
    } catch (const StoreFailure&) {
        if (checksLeft < 0) throw Damage("reading its table of preferences takes too long");
        throw;
    }
    return values;
}

/// The files of the store at `store`, and its log and journal beside `beside`, by what follows
/// the store's name: "", "-wal", "-journal". What is missing beside it is left out.
template <class Take>
void EachFileOfTheStore(const std::string& store, const std::string& beside, const Take& take) {
    for (const char* suffix : {"", "-wal", "-journal"}) {
        const std::string path = *suffix ? beside + suffix : store;
        // SQLite never follows a link beside a store.
        const OpenedFile opened = OpenRegularFile(path, O_RDONLY | (*suffix ? O_NOFOLLOW : 0));
        if (opened.fault == FileFault::Missing && *suffix) continue;
        if (!opened)
            throw StoreFailure(StoreFailure::Kind::OutOfReach,
                               fmt::format("'{}': {}", path, opened.reason));
        take(suffix, path, opened.size);
    }
}

/// The bytes of the store and of the files beside it, as the file helpers read them. Nothing when
/// one is too large to be held in memory. Throws StoreFailure when one cannot be read now.
std::optional<std::map<std::string, Bytes>> ReadStoreBytes(const std::string& store,
                                                           const std::string& beside) {
    std::map<std::string, Bytes> files;
    bool tooLarge = false;
    EachFileOfTheStore(store, beside,
                       [&](const char* suffix, const std::string& path, size_t size) {
                           tooLarge = tooLarge || size > kMostBytesInMemory;
                           if (tooLarge) return;
                           FileBytes read = ReadFileWithin(path, kMostBytesInMemory);
                           if (!read.bytes)
                               throw StoreFailure(StoreFailure::Kind::OutOfReach,
                                                  fmt::format("'{}': {}", path, read.reason));
                           files.emplace(suffix, std::move(*read.bytes));
                       });
    if (tooLarge) return std::nullopt;
    return files;
}

/// Reads the store and the files beside it through, in pieces, as the file helpers read them; the
/// bytes that they hold. Throws StoreFailure when one cannot be read now.
size_t ReadStoreThrough(const std::string& store, const std::string& beside) {
    size_t bytes = 0;
    EachFileOfTheStore(store, beside, [&](const char*, const std::string& path, size_t) {
        const FileReadThrough read = ReadThrough(path);
        if (!read.size)
            throw StoreFailure(StoreFailure::Kind::OutOfReach,
                               fmt::format("'{}': {}", path, read.reason));
        bytes += *read.size;
    });
    return bytes;
}

/// What SQLite finds damaged in the pages of the store or in its index, as "Page 2: free space
/// corruption"; nothing when they are sound.
std::string DamageOfPages(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    const std::string found = check.Step() ? check.Text(0) : "ok";
    if (found == "ok") return "";
    return found.substr(found.rfind('\n') + 1);  // After "*** in database main ***".
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

PreferenceFile::PreferenceFile(std::string folder)
    : m_Folder(std::move(folder)), m_Path(m_Folder + "/preferences.db"), m_Beside(m_Path) {
    LockFolder();
}

PreferenceFile::~PreferenceFile() {
    m_Database.reset();
    if (m_FolderLock >= 0) close(m_FolderLock);
}

// A folder that cannot be made yet, or was removed since, is locked when Write tries again.
void PreferenceFile::LockFolder() {
    std::error_code ignored;
    if (fs::create_directories(m_Folder, ignored) && m_FolderLock >= 0)
        close(std::exchange(m_FolderLock, -1));
    if (m_FolderLock >= 0) return;
    const int folder = open(m_Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0 && flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folder);
        throw std::runtime_error(fmt::format("Another game is already running on '{}'.", m_Folder));
    }
    m_FolderLock = folder;
}

void PreferenceFile::Connect(const std::string& name, int flags) {
    TakeRefusal();  // What was refused before says nothing of this store.
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    m_Database.reset(database);
    if (status != SQLITE_OK) throw FailureOf(database, sqlite3_extended_errcode(database));
}

// The game's own table is `kGameTable`, with nothing attached to it. Another table or view of that
// name is read when it has a key column and a column of values: the one called value, or else the
// only other one; how it differs is said in `otherShape`. One without those columns cannot be read.
PreferenceValues PreferenceFile::ReadRows(std::string& otherShape) {
    sqlite3* database = m_Database.get();
    if (!Statement(database, "SELECT 1 FROM sqlite_master").Step()) return {};
    Statement kind(database,
                   "SELECT type, sql FROM sqlite_master WHERE type IN ('table', 'view') AND "
                   "name = 'preferences' COLLATE NOCASE");
    if (!kind.Step()) throw Damage("it holds no table of preferences");
    m_ShapeKind = kind.Text(0);
    const std::string definition = kind.Text(1);

    struct Column {
        std::string name, type, keyPart;
    };
    std::vector<Column> columns;
    for (Statement info(database, "PRAGMA table_info(preferences)"); info.Step();)
        columns.push_back({info.Text(1), info.Text(2), info.Text(5)});
    const auto named = [&](std::string_view name) {
        return std::ranges::find_if(
            columns, [&](const Column& c) { return EqualsIgnoreCase(c.name, name); });
    };
    const auto key = named("key");
    if (key == columns.end()) throw Damage("its table of preferences has no key");
    auto value = named("value");
    if (value == columns.end() && columns.size() == 2)
        value = key == columns.begin() ? key + 1 : columns.begin();
    if (value == columns.end()) throw Damage("its table of preferences has no values");

    std::vector<std::string> differences;
    if (m_ShapeKind != "table") differences.push_back("it is a " + m_ShapeKind);
    if (key->keyPart != "1" || value->keyPart != "0")
        differences.push_back("its key is not its primary key");
    if (!EqualsIgnoreCase(key->type, "TEXT"))
        differences.push_back("its key is not declared as text");
    if (!EqualsIgnoreCase(value->name, "value"))
        differences.push_back(fmt::format("its values are called '{}'", value->name));
    if (!value->type.empty())
        differences.push_back(fmt::format("its values are declared as '{}'", value->type));
    if (columns.size() > 2) differences.push_back("it has other columns");
    if (key != columns.begin() || value != key + 1)
        differences.push_back("its columns are in another order");
    if (differences.empty() && definition != kGameTable)
        differences.push_back("it has rules of its own");
    // These would refuse or undo some of the game's writes.
    PreferenceKeys attached;
    for (Statement more(database,
                        "SELECT type FROM sqlite_master WHERE type IN ('trigger', 'index') AND "
                        "sql NOT NULL AND tbl_name = 'preferences' COLLATE NOCASE");
         more.Step();)
        attached.insert(more.Text(0));
    if (attached.contains("trigger")) differences.push_back("it has triggers");
    if (attached.contains("index")) differences.push_back("it has indexes of its own");
    otherShape = Join(differences, ", ");

    const std::string select =
        fmt::format("SELECT {}, {} FROM preferences", Quoted(key->name), Quoted(value->name));
    if (!otherShape.empty()) return ReadWithinBounds(database, select, m_ShapeKind == "table");
    PreferenceValues values;
    for (Statement rows(database, select.c_str()); rows.Step();)
        values.insert_or_assign(rows.Text(0), rows.Value(1));
    return values;
}

PreferenceValues PreferenceFile::Read() {
    std::optional<StoreFailure> failure;
    if (const OpenedFile save = OpenRegularFile(m_Path, O_RDONLY); !save) {
        // A link into a folder that is closed to the player leads to a save all the same.
        if (save.fault == FileFault::OutOfReach) ThrowOutOfReach(save.reason);
        const auto notAFile = NotARegularFile(m_Path);
        if (!notAFile && save.fault == FileFault::Missing) {
            m_InTheWay = true;
            return {};
        }
        if (!notAFile) ThrowOutOfReach(save.reason);  // It changed as it was looked at.
        failure.emplace(Damage(*notAFile));
    } else {
        if (char* resolved = realpath(m_Path.c_str(), nullptr)) {
            // SQLite names the files beside a store after what a link to it leads to.
            m_Beside = resolved;
            std::free(resolved);
        }
        CheckWhatIsBeside();
        try {
            return ReadInEachWay();
        } catch (const std::bad_alloc&) {
            ThrowOutOfReach("there is not enough memory to read it");
        } catch (const StoreFailure& found) {
            if (found.kind != StoreFailure::Kind::Damage &&
                found.kind != StoreFailure::Kind::MayBeDamage)
                ThrowOutOfReach(found.what());
            failure.emplace(found);
        }
    }
    m_InTheWay = true;
    std::string kept = m_Path;
    try {
        kept = SetAside("unreadable");
    } catch (const std::system_error&) {
        // Write tries again before it stores anything.
    }
    Console::Warning(fmt::format(
        "The saved game cannot be read ({}). It is kept as '{}', and the game starts as new.",
        failure->what(), kept));
    return {};
}

// The first way is SQLite's own, beside other programs; the second still reads a sound store on a
// full disk, where no index of the log can be made. The last reads the bytes as the file helpers
// read them, and so tells a read that failed from damage, which is what SQLite finds in bytes read
// whole; it is also what reads a store with a log in a folder closed to writes, where the first
// cannot make the log's index and the second cannot take the log, opened only for reading, as its
// own. Throws StoreFailure when no way reads it.
PreferenceValues PreferenceFile::ReadInEachWay() {
    enum class Way { Shared, Exclusive, InMemory };
    using Kind = StoreFailure::Kind;
    const auto shortOfMemory = [] {
        return StoreFailure(Kind::OutOfReach, "there is not enough memory to read it");
    };
    std::optional<StoreFailure> failure;
    for (const Way way : {Way::Shared, Way::Exclusive, Way::InMemory}) {
        std::optional<StoreInMemory> inMemory;
        size_t bytesInMemory = 0;
        try {
            if (way == Way::InMemory) {
                auto files = ReadStoreBytes(m_Path, m_Beside);
                if (!files) {
                    // A store too large to hold, which is none of the game's, is read through
                    // instead: where every byte can be read, and memory is to spare, what SQLite
                    // found is in its bytes.
                    const size_t bytes = ReadStoreThrough(m_Path, m_Beside);
                    if (failure && failure->kind == Kind::WantsMemory)
                        failure.emplace(MemoryIsShort(bytes) ? shortOfMemory()
                                                             : Damage(failure->what()));
                    break;
                }
                for (const auto& [suffix, bytes] : *files) bytesInMemory += bytes.size();
                inMemory.emplace(std::move(*files));
                sqlite3* database = nullptr;
                const int status = inMemory->Open(&database);
                m_Database.reset(database);
                if (status != SQLITE_OK) throw FailureOf(database, status);
            } else {
                Connect(m_Path, way == Way::Shared ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
            }
            if (way == Way::Exclusive) {
                // Reading leaves the files as they are: no checkpoint of the log as it closes.
                sqlite3_db_config(m_Database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
                // An exclusive connection keeps the log's index in memory instead of in a file.
                Execute(m_Database.get(), "PRAGMA locking_mode=EXCLUSIVE");
            }
            std::string otherShape;
            PreferenceValues values = ReadRows(otherShape);
            // Damaged pages refuse writes into them, or undo a table made anew there, and a damaged
            // index has a write replace another key's row. Only memory tells them from reads that
            // failed.
            if (const std::string damage = DamageOfPages(m_Database.get()); !damage.empty()) {
                if (way != Way::InMemory) throw StoreFailure(Kind::MayBeDamage, damage);
                m_Database.reset();
                m_InTheWay = m_Reshaping = true;
                Console::Warning(
                    fmt::format("The saved game is damaged ({}). Its values are read, "
                                "and it is set aside as they are saved anew.",
                                damage));
                return values;
            }
            m_Database.reset();
            if (!otherShape.empty()) KeepACopyToMakeAnew(otherShape);
            return values;
        } catch (const StoreFailure& found) {
            m_Database.reset();
            // Bytes in memory fail to read only for what they hold, or for want of the memory
            // that reading them takes.
            const bool inMemoryShort = way == Way::InMemory && found.kind == Kind::WantsMemory &&
                                       MemoryIsShort(bytesInMemory);
            const bool inBytes =
                way == Way::InMemory && (found.kind == Kind::MayBeDamage ||
                                         (found.kind == Kind::WantsMemory && !inMemoryShort));
            if (found.kind == Kind::Damage || inBytes) throw Damage(found.what());
            // Another program's lock ends the search: the last way would pass by it, and read
            // what may be half written.
            if (found.kind == Kind::Locked) throw;
            if (inMemoryShort)
                failure.emplace(shortOfMemory());
            else if (!failure || found.kind == Kind::MayBeDamage ||
                     found.kind == Kind::WantsMemory || way == Way::InMemory)
                failure.emplace(found);
        }
    }
    throw *failure;
}

// Playing on would be playing a new game where the player's is, which a later start may read again.
void PreferenceFile::ThrowOutOfReach(std::string_view reason) const {
    throw std::runtime_error(
        fmt::format("The saved game '{}' cannot be opened now ({}). It is left as it is, and the "
                    "game ends rather than start anew over it.",
                    m_Path, reason));
}

void PreferenceFile::KeepACopyToMakeAnew(std::string_view otherShape) {
    m_Reshaping = true;
    std::string kept;
    std::vector<std::string> written;
    try {
        // SQLite would take whatever stands beside the copy for its own.
        const std::string copy = FreeName(m_Path, "damaged", kBeside);
        // Its logs go with it, so that the copy holds what was read: they are written first, and
        // the copy is kept whole or not at all.
        auto files = ReadStoreBytes(m_Path, m_Beside);
        if (!files) throw std::runtime_error("it is too large");
        const auto store = files->extract("");
        for (const auto& [suffix, bytes] : *files) {
            WriteNewFile(copy + suffix, bytes);
            written.push_back(copy + suffix);
        }
        WriteNewFile(copy, store.mapped());
        kept = fmt::format("a copy of it is kept as '{}'", copy);
    } catch (const std::runtime_error& failure) {
        for (const std::string& part : written) unlink(part.c_str());
        kept = fmt::format("no copy of it could be kept ({})", failure.what());
    }
    Console::Warning(fmt::format(
        "The saved game's table is not of the game's shape ({}). Its values are read, the last of "
        "each key, and it is made anew; {}.",
        otherShape, kept));
}

// The log beside a store holds its newest writes, and its index and journal are SQLite's too.
// What is not a file there (a link too, which SQLite refuses) holds nothing that SQLite wrote and
// would stop every connection: it is set aside. One that cannot be opened now may hold the newest
// game, and reading past it would play an older one that later saves would write over the newer.
void PreferenceFile::CheckWhatIsBeside() const {
    for (const char* suffix : kBeside) {
        const std::string path = m_Beside + suffix;
        try {
            if (const auto warning = SetAsideIfNotAFile(path, "unreadable")) {
                Console::Warning(*warning);
                continue;
            }
        } catch (const std::system_error& inTheWay) {
            ThrowOutOfReach(inTheWay.what());
        }
        const OpenedFile opened = OpenRegularFile(path, O_RDONLY | O_NOFOLLOW);
        if (opened.fault == FileFault::OutOfReach)
            ThrowOutOfReach(fmt::format("'{}': {}", path, opened.reason));
    }
}

std::string PreferenceFile::SetAside(std::string_view kind) {
    // The save goes with what SQLite keeps beside it: apart, a log would be read into another
    // store, and the store read without its newest writes.
    const auto aside = MoveAside(m_Path, kind, kBeside);
    m_InTheWay = false;
    return aside.value_or(m_Path);
}

void PreferenceFile::Write(const PreferenceValues& values, const PreferenceKeys& changed) {
    try {
        if (!m_Database) {
            LockFolder();
            if (m_InTheWay) SetAside("unreadable");
            Connect(m_Path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            for (const char* sql :
                 {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kCreateTable})
                Execute(m_Database.get(), sql);
        }
        Execute(m_Database.get(), "BEGIN");
        const auto store = [&](const std::string& key) {
            const auto found = values.find(key);
            const bool kept = found != values.end();
            Statement row(m_Database.get(), kept ? "REPLACE INTO preferences VALUES(?, ?)"
                                                 : "DELETE FROM preferences WHERE key = ?");
            row.Bind(1, key);
            if (kept) std::visit([&row](const auto& value) { row.Bind(2, value); }, found->second);
            row.Step();
        };
        if (m_Reshaping) {
            // In the same transaction as the values, so that a kill leaves one table or the other.
            Execute(m_Database.get(), m_ShapeKind == "view" ? "DROP VIEW IF EXISTS preferences"
                                                            : "DROP TABLE IF EXISTS preferences");
            Execute(m_Database.get(), kCreateTable);
            for (const auto& [key, value] : values) store(key);
        } else {
            for (const std::string& key : changed) store(key);
        }
        Execute(m_Database.get(), "COMMIT");
        m_Reshaping = false;
    } catch (const std::runtime_error& failure) {
        m_Database.reset();  // Rolls back.
        throw std::runtime_error(fmt::format("'{}': {}", m_Path, failure.what()));
    }
}

}  // namespace engine
