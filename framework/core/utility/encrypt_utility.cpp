#include "framework/core/utility/encrypt_utility.h"

#include <algorithm>

#include "framework/core/log.h"

namespace Bastrel {

std::span<uint8_t> EncryptUtility::GetXorBytes(std::span<uint8_t> bytes, engine::ByteView code,
                                               int length) {
    if (!bytes.data()) return {};
    if (code.empty()) {
        Log::Warning(code.data() ? "Code length is invalid." : "Code is invalid.");
        return {};
    }
    const size_t count = length > 0 ? std::min<size_t>(length, bytes.size()) : bytes.size();
    for (size_t i = 0; i < count; ++i) bytes[i] ^= code[i % code.size()];
    return bytes;
}

}  // namespace Bastrel
