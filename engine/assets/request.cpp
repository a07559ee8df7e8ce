/*
 * Keeps queued work in one list, which Complete runs in order and Abandon drops.
 */
#include "engine/assets/request.h"

#include <utility>

#include "engine/base/console.h"
#include "engine/base/statics.h"

namespace engine {
namespace {

auto& queued = EngineStatic<std::vector<std::function<void()>>>();

}  // namespace

void Requests::Queue(std::function<void()> work) { queued.push_back(std::move(work)); }

void Requests::Complete() {
    // The list is emptied before any work runs, so work queued meanwhile waits for the next call.
    for (const auto& work : std::exchange(queued, {})) Guarded(work);
}

void Requests::Abandon() { queued.clear(); }

}  // namespace engine
