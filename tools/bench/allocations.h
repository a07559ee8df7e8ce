#pragma once

#include <cstdint>

namespace bench {

/// Counts this thread's calls of operator new from its construction on. Linking it replaces the
/// program's operator new.
class AllocationCounter {
public:
    AllocationCounter();
    int64_t Count() const;

private:
    int64_t m_Start;
};

}  // namespace bench
