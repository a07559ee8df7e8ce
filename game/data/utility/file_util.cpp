/*
 * Wraps std::filesystem and the engine's whole-file calls. Copying a tree recurses folder by
 * folder and creates each target folder before it fills it. Both ways to write end in the overload
 * for bytes, which turns a std::system_error into a console line, so the caller learns nothing of
 * the failure.
 */
#include "game/data/utility/file_util.h"

#include <filesystem>

#include "engine/base/console.h"
#include "engine/base/text.h"
#include "framework/core/utility/verifier.h"

namespace fs = std::filesystem;

namespace FileUtil {

void DeleteDir(const std::string& str) {
    // A missing folder is no error, and a plain file of that name is left alone.
    if (fs::is_directory(str)) fs::remove_all(str);
}

void CreateDir(const std::string& str, bool clean) {
    if (clean) DeleteDir(str);
    fs::create_directories(str);
}

void CopyDir(const std::string& from, const std::string& to) {
    // A source that is no folder copies nothing, and the target is not even created.
    if (!fs::is_directory(from)) return;
    CreateDir(to, false);
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename();
        // The name filter is for files alone: a folder named ".x" is entered and copied like any
        // other.
        if (entry.is_directory())
            CopyDir(entry.path(), fs::path(to) / name);
        else if (!name.starts_with('.') && !name.starts_with('~'))
            fs::copy_file(entry, fs::path(to) / name, fs::copy_options::overwrite_existing);
    }
}

std::string MD5(engine::ByteView bytes) {
    return engine::ToUpper(Bastrel::Verifier::GetMd5(bytes));
}

std::string MD5File(const std::string& fileName) {
    const auto bytes = ReadFile(fileName);
    if (!bytes) throw std::runtime_error("MD5File() fail,error:Cannot read '" + fileName + "'.");
    return MD5(*bytes);
}

void WriteFile(const std::string& file, engine::ByteView data) {
    try {
        engine::WriteFile(file, data);
    } catch (const std::system_error& failure) {
        engine::Console::Error(failure.what());
    }
}

void WriteFile(const std::string& file, std::string_view data) {
    FileUtil::WriteFile(file, engine::AsBytes(data));
}

bool Exists(const std::string& file) { return fs::is_regular_file(file); }

}  // namespace FileUtil
