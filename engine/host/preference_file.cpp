#include "engine/host/preference_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/console.h"
#include "engine/base/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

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
    [[noreturn]] void Fail() const { throw std::runtime_error(sqlite3_errmsg(m_Database)); }

    sqlite3* m_Database;
    sqlite3_stmt* m_Statement = nullptr;
};

void Execute(sqlite3* database, const char* sql) { Statement(database, sql).Step(); }

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)";

/// SQLite seeds its chance from here; every other thing that it opens must be a file or a folder.
constexpr std::string_view kSeedSource = "/dev/urandom";

/// Opens as SQLite asks, but never waits: a named pipe or a terminal in a file's place would hold
/// the open until something comes to its other end, also one that appears after it was checked.
int OpenWithoutWaiting(const char* path, int flags, int mode) {
    const int file = open(path, flags | O_NONBLOCK, static_cast<mode_t>(mode));
    if (file < 0) return file;
    struct stat facts {};
    const bool fit =
        fstat(file, &facts) == 0 && (S_ISREG(facts.st_mode) || S_ISDIR(facts.st_mode) ||
                                     (S_ISCHR(facts.st_mode) && path == kSeedSource));
    if (fit) {
        fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
        return file;
    }
    close(file);
    errno = EINVAL;
    return -1;
}

/// For every connection of the process, since SQLite's way of opening files is one for all. Where
/// it cannot be changed, the check before each read is all that keeps a pipe from holding it.
void OpenFilesWithoutWaiting() {
    [[maybe_unused]] static const bool installed = [] {
        sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        const auto open = reinterpret_cast<sqlite3_syscall_ptr>(&OpenWithoutWaiting);
        const bool done = system && system->iVersion >= 3 &&
                          system->xSetSystemCall(system, "open", open) == SQLITE_OK;
        if (!done) Console::Warning("SQLite's way of opening files cannot be set.");
        return done;
    }();
}

/// Something, or a link, is there.
bool Occupied(const std::string& path) {
    struct stat facts {};
    return lstat(path.c_str(), &facts) == 0;
}

/// Why what is at `path` cannot be read as a file; nothing when it is a file or is not there.
std::optional<std::string> NotAFile(const std::string& path) {
    struct stat facts {};
    if (!Occupied(path)) return std::nullopt;
    if (stat(path.c_str(), &facts) != 0) return "it is a link that leads nowhere";
    if (S_ISREG(facts.st_mode)) return std::nullopt;
    if (S_ISDIR(facts.st_mode)) return "it is a folder, not a file";
    if (S_ISFIFO(facts.st_mode)) return "it is a named pipe, not a file";
    if (S_ISCHR(facts.st_mode) || S_ISBLK(facts.st_mode)) return "it is a device, not a file";
    return "it is not a file";
}

std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

/// Opens a store without making the files beside it that WAL mode needs.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char c : path) uri += fmt::format("%{:02x}", c);
    return uri + "?immutable=1";
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

PreferenceFile::PreferenceFile(std::string folder)
    : m_Folder(std::move(folder)), m_Path(m_Folder + "/preferences.db") {
    OpenFilesWithoutWaiting();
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
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    m_Database.reset(database);
    if (status != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(status));
}

// The game's own table is `kCreateTable`. Another table of that name is read when it has a key
// column and a column of values: the one called value, or else the only other one. Anything else
// of that shape is said in `otherShape`; one without those columns cannot be read.
PreferenceValues PreferenceFile::ReadRows(std::string& otherShape) {
    sqlite3* database = m_Database.get();
    PreferenceValues values;
    if (!Statement(database, "SELECT 1 FROM sqlite_master").Step()) return values;
    Statement kind(database,
                   "SELECT type FROM sqlite_master WHERE type IN ('table', 'view') AND "
                   "name = 'preferences' COLLATE NOCASE");
    if (!kind.Step()) throw std::runtime_error("it holds no table of preferences");
    m_ShapeKind = kind.Text(0);

    struct Column {
        std::string name, type, keyPart;
    };
    std::vector<Column> columns;
    for (Statement info(database, "PRAGMA table_info(preferences)"); info.Step();)
        columns.push_back({info.Text(1), info.Text(2), info.Text(5)});
    const auto named = [&](std::string_view name) {
        return std::ranges::find_if(columns,
                                    [&](const Column& c) { return SameWord(c.name, name); });
    };
    const auto key = named("key");
    if (key == columns.end()) throw std::runtime_error("its table of preferences has no key");
    auto value = named("value");
    if (value == columns.end() && columns.size() == 2)
        value = key == columns.begin() ? key + 1 : columns.begin();
    if (value == columns.end()) throw std::runtime_error("its table of preferences has no values");

    std::vector<std::string> differences;
    if (m_ShapeKind != "table") differences.push_back("it is a " + m_ShapeKind);
    if (key->keyPart != "1" || value->keyPart != "0")
        differences.push_back("its key is not its primary key");
    if (!SameWord(key->type, "TEXT")) differences.push_back("its key is not declared as text");
    if (!SameWord(value->name, "value"))
        differences.push_back(fmt::format("its values are called '{}'", value->name));
    if (!value->type.empty())
        differences.push_back(fmt::format("its values are declared as '{}'", value->type));
    if (columns.size() > 2) differences.push_back("it has other columns");
    if (key != columns.begin() || value != key + 1)
        differences.push_back("its columns are in another order");
    otherShape.clear();
    for (const std::string& difference : differences)
        otherShape.append(otherShape.empty() ? "" : ", ").append(difference);

    // Where a key is there more than once, the last row written holds.
    const std::string select =
        fmt::format("SELECT {}, {} FROM preferences", Quoted(key->name), Quoted(value->name));
    const auto readAll = [&](const std::string& sql) {
        for (Statement rows(database, sql.c_str()); rows.Step();)
            values[rows.Text(0)] = rows.Value(1);
    };
    if (otherShape.empty()) {
        readAll(select);
    } else {
        try {
            readAll(select + " ORDER BY rowid");
        } catch (const std::runtime_error&) {
            values.clear();
            readAll(select);  // A view, or a table without row numbers.
        }
    }
    return values;
}

PreferenceValues PreferenceFile::Read() {
    if (!Occupied(m_Path)) {
        m_InTheWay = true;
        return {};
    }
    std::string reason;
    if (auto notAFile = NotAFile(m_Path)) {
        reason = std::move(*notAFile);
    } else {
        SetOddNeighboursAside();
        // The later ways still read a sound file on a full disk and in a read-only folder.
        const std::pair<std::string, int> ways[] = {
            {m_Path, SQLITE_OPEN_READONLY},
            {m_Path, SQLITE_OPEN_READWRITE},
            {ImmutableUri(m_Path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}};
        for (const auto& [name, flags] : ways) {
            try {
                Connect(name, flags);
                // An exclusive connection keeps the WAL's index in memory instead of in a file.
                if (flags == SQLITE_OPEN_READWRITE)
                    Execute(m_Database.get(), "PRAGMA locking_mode=EXCLUSIVE");
                std::string otherShape;
                PreferenceValues values = ReadRows(otherShape);
                m_Database.reset();
                if (!otherShape.empty()) KeepACopyToMakeAnew(otherShape);
                return values;
            } catch (const std::runtime_error& failure) {
                if (reason.empty()) reason = failure.what();
                m_Database.reset();
            }
        }
    }
    m_InTheWay = true;
    std::string kept = m_Path;
    try {
        kept = SetAside("unreadable");
    } catch (const fs::filesystem_error&) {
        // Write tries again before it stores anything.
    }
    Console::Warning(fmt::format(
        "The saved game cannot be read ({}). It is kept as '{}', and the game starts as new.",
        reason, kept));
    return {};
}

void PreferenceFile::KeepACopyToMakeAnew(std::string_view otherShape) {
    m_Reshaping = true;
    const std::string copy = FreeName(m_Path, "damaged");
    std::string kept = fmt::format("a copy of it is kept as '{}'", copy);
    try {
        // The log of recent writes goes with it, so that the copy holds what was read.
        for (const char* suffix : {"", "-wal"})
            if (Occupied(m_Path + suffix)) fs::copy_file(m_Path + suffix, copy + suffix);
    } catch (const fs::filesystem_error& failure) {
        kept = fmt::format("no copy of it could be kept ({})", failure.code().message());
    }
    Console::Warning(fmt::format(
        "The saved game's table is not of the game's shape ({}). Its values are read, the last of "
        "each key, and it is made anew; {}.",
        otherShape, kept));
}

// A store's log or index that is not a file would stop every connection; it holds nothing.
void PreferenceFile::SetOddNeighboursAside() {
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string path = m_Path + suffix;
        const auto notAFile = NotAFile(path);
        if (!notAFile) continue;
        const std::string aside = FreeName(path, "unreadable");
        std::error_code failed;
        fs::rename(path, aside, failed);
        Console::Warning(
            fmt::format("'{}' is set aside as '{}' ({}).", path, failed ? path : aside, *notAFile));
    }
}

std::string PreferenceFile::SetAside(std::string_view kind) {
    const std::string aside = FreeName(m_Path, kind);
    for (const char* suffix : {"-wal", "-shm", ""})
        if (Occupied(m_Path + suffix)) fs::rename(m_Path + suffix, aside + suffix);
    m_InTheWay = false;
    return aside;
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
            Execute(m_Database.get(),
                    m_ShapeKind == "view" ? "DROP VIEW preferences" : "DROP TABLE preferences");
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
