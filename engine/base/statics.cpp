/*
 * Keeps one process-wide list of reset functions, each tagged with a lifetime, and runs those of a
 * given lifetime from the newest back to the oldest.
 */
#include "engine/base/statics.h"

#include <deque>
#include <mutex>

namespace engine {
namespace {

struct Reset {
    Lifetime lifetime;
    std::function<void()> run;
};

struct Resets {
    // Recursive, because a reset that makes another static registers it on the thread that already
    // holds the lock.
    std::recursive_mutex lock;
    std::deque<Reset> all;  ///< A deque, since a reset may bring another static into being.
};

Resets& AllResets() {
    static auto* resets = new Resets;
    return *resets;
}

}  // namespace

void OnStaticsReset(Lifetime lifetime, std::function<void()> reset) {
    Resets& resets = AllResets();
    const std::lock_guard guard(resets.lock);
    resets.all.push_back({lifetime, std::move(reset)});
}

void ResetStatics(Lifetime lifetime) {
    Resets& resets = AllResets();
    const std::lock_guard guard(resets.lock);
    // The index starts from the size on entry, so a static registered by a running reset is not
    // itself reset in this pass.
    for (size_t i = resets.all.size(); i-- > 0;)
        if (resets.all[i].lifetime == lifetime) resets.all[i].run();
}

}  // namespace engine
