#include "engine/scene/routines.h"

#include <memory>
#include <vector>

#include "engine/base/console.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

/// A frame wakes a fraction of a millisecond off its schedule, and sums of frame times fall a hair
/// short of the round number that a wait asks for. Without this margin, a wait of six frames' time
/// would take seven whenever the frame that began it woke a little later than the one that ends it.
constexpr double kTimeTolerance = 1e-3;

struct Running {
    Ref<Component> owner;
    Routines::Kind kind;
    std::string name;
    Routine routine;
    RoutineWait wait;
    bool over = false;

    bool IsLive() const { return !over && owner && !owner->IsDestroyed(); }

    bool Matches(const Component& component, Routines::Kind wanted,
                 std::optional<std::string_view> wantedName) const {
        return owner == &component && kind == wanted && (!wantedName || name == *wantedName);
    }
};

auto& all = EngineStatic<std::vector<std::unique_ptr<Running>>>();

bool IsDue(const RoutineWait& wait) {
    if (wait.until == RoutineWait::Until::EndOfFrame || wait.frame == Time::FrameCount())
        return false;
    const bool inGameTime = wait.until == RoutineWait::Until::GameTime;
    return (inGameTime ? Time::Now() : Time::UnscaledNow()) + kTimeTolerance >= wait.time;
}

void Resume(Running& running) {
    running.wait.resume.resume();
    if (!running.routine.IsDone()) return;
    running.over = true;
    Guarded([&] { running.routine.await_resume(); });
}

template <class Predicate>
void ResumeWhere(Predicate isReady) {
    for (size_t i = 0, count = all.size(); i < count; ++i)
        if (all[i]->IsLive() && isReady(all[i]->wait)) Resume(*all[i]);
}

}  // namespace

void Wait::await_suspend(Routine::Handle routine) const {
    *routine.promise().wait = {until, time, Time::FrameCount(), routine};
}

Wait Seconds(float seconds) { return {{}, RoutineWait::Until::GameTime, Time::Now() + seconds}; }

Wait RealSeconds(float seconds) {
    return {{}, RoutineWait::Until::RealTime, Time::UnscaledNow() + seconds};
}

Wait NextFrame() { return Seconds(0); }

Wait EndOfFrame() { return {{}, RoutineWait::Until::EndOfFrame, 0}; }

void Routines::Start(Component& owner, Kind kind, std::string name, Routine routine) {
    const Routine::Handle handle = routine.m_Handle;
    Running& running = *all.emplace_back(
        new Running{&owner, kind, std::move(name), std::move(routine), {.resume = handle}});
    handle.promise().wait = &running.wait;
    Resume(running);
}

void Routines::Stop(const Component& owner, Kind kind, std::optional<std::string_view> name) {
    for (const auto& running : all)
        if (running->Matches(owner, kind, name)) running->over = true;
}

bool Routines::IsRunning(const Component& owner, Kind kind, std::string_view name) {
    for (const auto& running : all)
        if (running->IsLive() && running->Matches(owner, kind, name)) return true;
    return false;
}

void Routines::ResumeDue() { ResumeWhere(IsDue); }

void Routines::ResumeAtEndOfFrame() {
    ResumeWhere([](const auto& wait) { return wait.until == RoutineWait::Until::EndOfFrame; });
}

void Routines::Sweep() {
    // One at a time, out of the list first: a routine's locals may start or stop others as they go.
    for (size_t i = all.size(); i-- > 0;) {
        if (all[i]->IsLive()) continue;
        const auto ended = std::move(all[i]);
        all.erase(all.begin() + static_cast<ptrdiff_t>(i));
    }
}

}  // namespace engine
