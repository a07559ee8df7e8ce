#include "engine/host/preference_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "engine/base/console.h"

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

PreferenceValues PreferenceFile::ReadRows() {
    PreferenceValues values;
    if (!Statement(m_Database.get(), "SELECT 1 FROM sqlite_master").Step()) return values;
    for (Statement rows(m_Database.get(), "SELECT key, value FROM preferences"); rows.Step();)
        values[rows.Text(0)] = rows.Value(1);
    return values;
}

PreferenceValues PreferenceFile::Read() {
    std::error_code ignored;
    if (!fs::exists(m_Path, ignored)) {
        m_InTheWay = true;
        return {};
    }
    // The later ways still read a sound file on a full disk and in a read-only folder.
    const std::pair<std::string, int> ways[] = {
        {m_Path, SQLITE_OPEN_READONLY},
        {m_Path, SQLITE_OPEN_READWRITE},
        {ImmutableUri(m_Path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}};
    std::string reason;
    for (const auto& [name, flags] : ways) {
        try {
            Connect(name, flags);
            // An exclusive connection keeps the WAL's index in memory instead of in a file.
            if (flags == SQLITE_OPEN_READWRITE)
                Execute(m_Database.get(), "PRAGMA locking_mode=EXCLUSIVE");
            PreferenceValues values = ReadRows();
            m_Database.reset();
            return values;
        } catch (const std::runtime_error& failure) {
            if (reason.empty()) reason = failure.what();
            m_Database.reset();
        }
    }
    m_InTheWay = true;
    std::string kept = m_Path;
    try {
        kept = SetAside();
    } catch (const fs::filesystem_error&) {
        // Write tries again before it stores anything.
    }
    Console::Warning(fmt::format(
        "The saved game cannot be read ({}). It is kept as '{}', and the game starts as new.",
        reason, kept));
    return {};
}

std::string PreferenceFile::SetAside() {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.unreadable-{}", m_Path, number);
    for (const char* suffix : {"-wal", "-shm", ""})
        if (fs::exists(m_Path + suffix)) fs::rename(m_Path + suffix, aside + suffix);
    m_InTheWay = false;
    return aside;
}

void PreferenceFile::Write(const PreferenceValues& values, const PreferenceKeys& changed) {
    try {
        if (!m_Database) {
            LockFolder();
            if (m_InTheWay) SetAside();
            Connect(m_Path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            for (const char* sql :
                 {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                  "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)"})
                Execute(m_Database.get(), sql);
        }
        Execute(m_Database.get(), "BEGIN");
        for (const std::string& key : changed) {
            const auto found = values.find(key);
            const bool kept = found != values.end();
            Statement row(m_Database.get(), kept ? "REPLACE INTO preferences VALUES(?, ?)"
                                                 : "DELETE FROM preferences WHERE key = ?");
            row.Bind(1, key);
            if (kept) std::visit([&row](const auto& value) { row.Bind(2, value); }, found->second);
            row.Step();
        }
        Execute(m_Database.get(), "COMMIT");
    } catch (const std::runtime_error& failure) {
        m_Database.reset();  // Rolls back.
        throw std::runtime_error(fmt::format("'{}': {}", m_Path, failure.what()));
    }
}

}  // namespace engine
