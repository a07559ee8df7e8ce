#pragma once

#include "engine/base/files.h"

/// Folders and whole files. Unless it says otherwise, what fails throws std::system_error.
namespace FileUtil {

/// With all that is in it.
void DeleteDir(const std::string& str);
/// With its missing parents; emptied first if `clean`.
void CreateDir(const std::string& str, bool clean);
/// Leaves out the files whose names begin with "." or "~", and replaces those that exist.
void CopyDir(const std::string& from, const std::string& to);

/// 32 upper-case hexadecimal digits.
std::string MD5(engine::ByteView bytes);
/// Throws std::runtime_error when the file cannot be read.
std::string MD5File(const std::string& fileName);

using engine::ReadFile;
/// Makes its folder too. A failure is only written to the console.
void WriteFile(const std::string& file, engine::ByteView data);
void WriteFile(const std::string& file, std::string_view data);
bool Exists(const std::string& file);

}  // namespace FileUtil
