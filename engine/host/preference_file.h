#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

using PreferenceValue = std::variant<int64_t, double, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

/// preferences.db in a data folder, and the lock that keeps other games out of that folder.
class PreferenceFile {
public:
    /// Throws std::runtime_error when another game has the folder.
    explicit PreferenceFile(std::string folder);
    ~PreferenceFile();

    /// Nothing, with a warning, when the file cannot be read; it is then set aside.
    PreferenceValues Read();

    /// Stores the `changed` keys, all or none; those not in `values` are deleted. Throws
    /// std::runtime_error.
    void Write(const PreferenceValues& values, const PreferenceKeys& changed);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void LockFolder();
    void Connect(const std::string& name, int flags);
    PreferenceValues ReadRows();
    std::string SetAside();

    std::string m_Folder;
    std::string m_Path;
    int m_FolderLock = -1;
    std::unique_ptr<sqlite3, Closer> m_Database;
    bool m_InTheWay = false;  ///< The file at m_Path is not the one that this game was read from.
};

}  // namespace engine
