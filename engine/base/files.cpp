#include "engine/base/files.h"

#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

std::optional<Bytes> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    Bytes bytes(size);
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (!file) return std::nullopt;
    return bytes;
}

void WriteFile(const std::string& path, ByteView bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    const std::string partial = path + ".partial";
    std::ofstream file(partial, std::ios::binary);
    file << AsText(bytes);
    file.close();
    if (!file) {
        const int error = errno;
        std::error_code ignored;
        fs::remove(partial, ignored);
        throw std::system_error(error, std::generic_category(), "Cannot write " + path);
    }
    fs::rename(partial, path);
}

}  // namespace engine
