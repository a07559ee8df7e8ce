/*
 * Runs the pool's Tick inside a profiler sample on each framework tick.
 */
#include "framework/core/event/event_mod.h"

#include "engine/base/describe.h"

namespace Bastrel {

ENGINE_TYPE(EventMod, ModBase);

void EventMod::OnTick(float, float) {
    const Profiler::Sample sample("EventMod.OnTick");
    Tick();
}

}  // namespace Bastrel
