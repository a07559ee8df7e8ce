#pragma once

#include "engine/base/bytes.h"

/// Scrambles bytes with a repeating code; doing it twice restores them. It hides, but does not
/// protect.
namespace Bastrel::EncryptUtility {

inline constexpr int QuickEncryptLength = 220;

/// XORs the first `length` bytes in place, or all of them if `length` is not above 0, and returns
/// `bytes`. Without a code it warns, changes nothing and returns nothing.
std::span<uint8_t> GetXorBytes(std::span<uint8_t> bytes, engine::ByteView code, int length = 0);

inline std::span<uint8_t> GetQuickXorBytes(std::span<uint8_t> bytes, engine::ByteView code) {
    return GetXorBytes(bytes, code, QuickEncryptLength);
}

}  // namespace Bastrel::EncryptUtility
