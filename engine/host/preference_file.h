#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine {

using PreferenceValue = std::variant<int64_t, double, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

/// preferences.db in a data folder, and the lock that keeps other games out of that folder.
///
/// Whatever is found under that name is checked before it is read: something that is not a file
/// (a named pipe, a device, a folder, a link to one of these or to nothing) is set aside, and never
/// waited on; so is anything but a file (a link too) in the place of SQLite's log, index or journal
/// beside it. A table of another shape than the game's own, or with triggers, rules or indexes of
/// its own, is read and then made anew. A file that cannot be opened or read now, the store or one
/// beside it, is left as it is.
class PreferenceFile {
public:
    /// Throws std::runtime_error when another game has the folder.
    explicit PreferenceFile(std::string folder);
    ~PreferenceFile();

    /// Nothing, with a warning, when the file is damaged; it is then set aside. Damage is only what
    /// is found in bytes read whole: where SQLite finds the store damaged, which a read that failed
    /// also makes it say, the files are read again into memory and judged there, and what reads
    /// there is played; a store too large for memory is read through in pieces instead. What SQLite
    /// finds no memory for is damage only where the memory that reading the store takes is there.
    /// A store that reads, but whose pages or index SQLite finds damaged, is played with a
    /// warning, and set aside as the next Write makes it anew with every value.
    /// A table of another shape is read within bounds (100 000 rows, 64 MiB, twenty million of
    /// SQLite's steps: past them it is damaged), with a warning, the last value of each key
    /// counting; a copy of the file is kept aside, and the next Write makes the table anew. Throws
    /// std::runtime_error, naming the file and the system's reason, when it or a file beside it
    /// cannot be opened or read now: no permission, no descriptors left, an I/O error, not enough
    /// memory, another program's lock, something in the way that cannot be set aside.
    PreferenceValues Read();

    /// After a Read of a table of another shape, or of damaged pages, until a Write has made it
    /// anew with every value that it is given, whatever changed.
    bool IsToBeMadeAnew() const { return m_Reshaping; }

    /// Stores the `changed` keys, all or none; those not in `values` are deleted. Throws
    /// std::runtime_error.
    void Write(const PreferenceValues& values, const PreferenceKeys& changed);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void LockFolder();
    void Connect(const std::string& name, int flags);
    PreferenceValues ReadRows(std::string& otherShape);
    [[noreturn]] void ThrowOutOfReach(std::string_view reason) const;
    PreferenceValues ReadInEachWay();
    void KeepACopyToMakeAnew(std::string_view otherShape);
    std::string SetAside(std::string_view kind);
    void CheckWhatIsBeside() const;

    std::string m_Folder;
    std::string m_Path;
    std::string m_Beside;  ///< The store as SQLite names the files beside it: links resolved.
    int m_FolderLock = -1;
    std::unique_ptr<sqlite3, Closer> m_Database;
    bool m_InTheWay = false;   ///< The file at m_Path is not the one that this game was read from.
    bool m_Reshaping = false;  ///< The table read is to be replaced by one of the game's shape.
    std::string m_ShapeKind;   ///< "table" or "view": what the table read is.
};

}  // namespace engine
