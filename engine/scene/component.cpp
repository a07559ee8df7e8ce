/*
 * The part of a component that scripts call: it passes switching and destruction on to Lifecycle,
 * and routines and delayed calls on to Routines. Both of the latter run there as routines, told
 * apart by Kind, so stopping the one kind leaves the other alone.
 */
#include "engine/scene/component.h"

#include <fmt/core.h>

#include "engine/base/console.h"
#include "engine/base/describe.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/node.h"
#include "engine/scene/routines.h"

namespace engine {
namespace {

using Kind = Routines::Kind;

uint64_t& nextSerial = EngineStatic<uint64_t>();

Routine CallOnce(float delay, std::function<void()> call) {
    co_await Seconds(delay);
    call();
}

Routine CallForever(float delay, float interval, std::function<void()> call) {
    // A late call does not lead to a burst: due at 1.0 with an interval of 0.1 but woken at 1.35,
    // it is next due at 1.35, not 1.1.
    for (double due = Time::Now() + delay;; due = std::max(due + interval, Time::Now())) {
        co_await Seconds(static_cast<float>(due - Time::Now()));
        // An exception that got out here would end the repetition.
        Guarded(call);
    }
}

}  // namespace

ENGINE_TYPE(Component, void);

void Component::Describe(TypeBuilder<Component>& type) {
    type.Add("enabled", &Component::m_Enabled);
}

// Serials grow in the order of construction, which settles ties in Lifecycle::RunsBefore.
Component::Component() : m_Serial(nextSerial++) {}

Transform& Component::GetTransform() const { return m_Node->transform; }

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    Lifecycle::Refresh(*this);
}

void Component::Destroy() { Lifecycle::Doom(*this); }

void Component::StartRoutine(Routine routine, std::string name) {
    if (m_Destroyed) return;
    if (!m_Node->IsActive()) {
        return Console::Warning(
            fmt::format("A routine cannot start on the inactive node '{}'.", m_Node->Path()));
    }
    // Set before the start, because the routine runs at once up to its first wait and may itself
    // call StopAllRoutines.
    m_HasRoutines = true;
    Routines::Start(*this, Kind::Routine, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) { Routines::Stop(*this, Kind::Routine, name); }

void Component::StopAllRoutines() {
    // The flag spares components that never started a routine the search, as this is called for
    // each component of a node that is switched off.
    if (std::exchange(m_HasRoutines, false)) Routines::Stop(*this, Kind::Routine, std::nullopt);
}

void Component::CallLater(float delay, std::function<void()> call, std::string name) {
    Routines::Start(*this, Kind::Call, std::move(name), CallOnce(delay, std::move(call)));
}

void Component::CallRepeating(float delay, float interval, std::function<void()> call,
                              std::string name) {
    Routines::Start(*this, Kind::Call, std::move(name),
                    CallForever(delay, interval, std::move(call)));
}

void Component::CancelCall(std::string_view name) { Routines::Stop(*this, Kind::Call, name); }

void Component::CancelAllCalls() { Routines::Stop(*this, Kind::Call, std::nullopt); }

bool Component::IsCallPending(std::string_view name) const {
    return Routines::IsRunning(*this, Kind::Call, name);
}

bool Component::OnMessage(std::string_view, std::string_view) { return false; }

}  // namespace engine
