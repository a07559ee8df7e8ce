#pragma once

#include <optional>
#include <string>

#include "engine/base/bytes.h"

namespace engine {

/// The whole file; nothing when it cannot be read.
std::optional<Bytes> ReadFile(const std::string& path);

/// Replaces the file in one step, making its folders first: a kill leaves the old content or the
/// new. Throws std::system_error, naming the path.
void WriteFile(const std::string& path, ByteView bytes);

}  // namespace engine
