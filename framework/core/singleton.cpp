#include "framework/core/singleton.h"

#include <mutex>
#include <stdexcept>

void* SingletonSlot::Fill(std::shared_ptr<void> (*create)()) {
    // One lock for all, so that singletons whose constructors use each other cannot deadlock.
    static std::recursive_mutex lockHelper;
    const std::lock_guard guard(lockHelper);
    if (!m_Owned) {
        m_Owned = create();
        m_Published.store(m_Owned.get(), std::memory_order_release);
    }
    return m_Owned.get();
}

void SingletonSlot::RefuseSecondInstance() const {
    if (Get()) throw std::logic_error("Can't create singleton instance more than once.");
}
