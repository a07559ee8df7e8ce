/*
 * Carries work from any thread to the main thread. RunOnMainThread appends to the single
 * dispatcher's list under a lock, and OnUpdate takes out the entries whose delay has ended and
 * runs them. The instance must exist before anything is queued, so Initialize has to come first.
 */
#include "platform/ads/thread_dispatcher.h"

#include <mutex>

#include "engine/base/console.h"
#include "engine/base/describe.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "platform/native/named_node.h"

namespace {

constexpr std::string_view kNodeName = "TLMThreadDispatcher";

/// Guards the instance as well as its actions, so that no thread adds to one that is going away.
std::mutex lock;
auto& _instance = engine::GameStatic<TLMVandorThreadDispatcher*>();

}  // namespace

ENGINE_TYPE(TLMVandorThreadDispatcher, engine::Component);

void TimeProcess::Set(int64_t milliseconds) {
    serverTime = milliseconds;
    latestTime = engine::Time::Real();
}

// Set(500) at 10.0 s leaves 300 at 10.2 s and 0 from 10.5 s on. An entry that was never Set has
// length 0 and is due at once.
int64_t TimeProcess::leftTime() const {
    const auto passed = static_cast<int64_t>((engine::Time::Real() - latestTime) * 1000);
    return std::max<int64_t>(serverTime - passed, 0);
}

void TLMVandorThreadDispatcher::Initialize() {
    if (Instance()) return;
    engine::Console::Info("Initialize TLMVandorThreadDispatcher");
    platform::FindOrCreateNode(kNodeName).Add<TLMVandorThreadDispatcher>();
}

TLMVandorThreadDispatcher* TLMVandorThreadDispatcher::Instance() {
    if (!_instance) SetInstance(engine::Scene::FindFirst<TLMVandorThreadDispatcher>());
    return _instance;
}

// Takes the lock itself, and std::mutex is not recursive, so it must not be called with the lock
// held.
void TLMVandorThreadDispatcher::SetInstance(TLMVandorThreadDispatcher* dispatcher) {
    const std::lock_guard guard(lock);
    _instance = dispatcher;
}

void TLMVandorThreadDispatcher::RunOnMainThread(std::function<void()> a, float delayTime) {
    if (!a) return;
    ActionInfo entry{std::move(a)};
    if (delayTime > 0) entry.time.Set(static_cast<int64_t>(delayTime * 1000));
    const std::lock_guard guard(lock);
    if (_instance) _instance->actions.push_back(std::move(entry));
}

void TLMVandorThreadDispatcher::AddAction(ActionInfo a) {
    const std::lock_guard guard(lock);
    if (a.action) actions.push_back(std::move(a));
}

void TLMVandorThreadDispatcher::OnCreate() {
    // A second dispatcher leaves the first in place and never becomes the instance.
    if (_instance && _instance != this) return;
    SetInstance(this);
    GetNode().name = kNodeName;
    GetNode().KeepAcrossScenes();
}

void TLMVandorThreadDispatcher::OnUpdate() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard guard(lock);
        for (ActionInfo& entry : actions)
            if (entry.time.leftTime() == 0) due.push_back(std::exchange(entry.action, nullptr));
        std::erase_if(actions, [](const ActionInfo& entry) { return !entry.action; });
    }
    // Run after the lock is released: an action that calls RunOnMainThread would otherwise lock
    // the same mutex again and hang.
    for (const auto& action : due) engine::Guarded(action);
}

void TLMVandorThreadDispatcher::OnDestroy() {
    if (_instance == this) SetInstance(nullptr);
}
