/*
 * Hands out serial numbers, unique across threads, that tell lambda delegates apart.
 */
#include "engine/base/delegate.h"

#include <atomic>

namespace engine {

uintptr_t DelegateId::NextSerial() {
    static std::atomic<uintptr_t> serial;
    return ++serial;
}

}  // namespace engine
