#include "framework/core/event/event_args.h"

#include <atomic>

namespace Bastrel {

// Like the types that they number, ids outlive a restart of the game.
int EventArgs<>::IdHelper::NextId() {
    static std::atomic<int> _nextId;
    return _nextId++;
}

}  // namespace Bastrel
