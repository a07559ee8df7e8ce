/*
 * Looks up, ticks and removes machines by a key made of owner type and name. Removal takes a
 * machine out of the list at once but parks it in a second list, which the next tick empties, so
 * hooks may destroy machines while they run.
 */
#include "framework/core/fsm/fsm_mod.h"

#include "engine/base/describe.h"

namespace Bastrel {
namespace {

using ReflectionUtility::GetFullName;

constexpr std::string_view kInvalidOwner = "Owner type is invalid.";

}  // namespace

ENGINE_TYPE(FsmMod, ModBase);

std::vector<IFsm<>*> FsmMod::Fsms() const {
    std::vector<IFsm<>*> fsms;
    for (const Entry& entry : _fsms) fsms.push_back(entry.fsm.get());
    return fsms;
}

IFsm<>* FsmMod::Get(const engine::Type* ownerType, std::string_view name) const {
    if (!ownerType) Log::Error(kInvalidOwner);
    return ownerType ? Find(GetFullName(ownerType, name)) : nullptr;
}

bool FsmMod::Contains(const engine::Type* ownerType, std::string_view name) const {
    if (!ownerType) Log::Warning(kInvalidOwner);
    // Tested before Get, which would log an error as well.
    return ownerType && Get(ownerType, name);
}

bool FsmMod::Destroy(const engine::Type* ownerType, std::string_view name) {
    return Contains(ownerType, name) && Remove(GetFullName(ownerType, name));
}

bool FsmMod::Destroy(IFsm<>* fsm) {
    if (!fsm) Log::Warning("FSM is invalid.");
    return fsm && Remove(GetFullName(fsm->OwnerType(), fsm->Name()));
}

void FsmMod::OnTick(float elapseSeconds, float realElapseSeconds) {
    const Profiler::Sample sample("FsmMod.OnTick");
    _destroyed.clear();
    _ticking.clear();
    // Works on a copy because hooks may change the list. If A destroys B and creates C during its
    // tick, B is skipped and C waits for the next frame.
    for (const Entry& entry : _fsms) _ticking.push_back(entry.fsm.get());
    for (IFsm<>* fsm : _ticking)
        if (!fsm->IsDestroyed()) fsm->Tick(elapseSeconds, realElapseSeconds);
}

// Takes the front anew each time, since a Destroy hook may remove other machines or create some.
void FsmMod::OnExit() {
    while (!_fsms.empty()) Remove(_fsms.front().key);
}

IFsm<>* FsmMod::Find(std::string_view key) const {
    const auto entry = std::ranges::find(_fsms, key, &Entry::key);
    return entry == _fsms.end() ? nullptr : entry->fsm.get();
}

bool FsmMod::IsFree(std::string_view key) const {
    if (!Find(key)) return true;
    Log::Warning("Already exist FSM '{0}'.", key);
    return false;
}

bool FsmMod::Remove(std::string_view key) {
    const auto entry = std::ranges::find(_fsms, key, &Entry::key);
    if (entry == _fsms.end()) return false;
    IFsm<>& fsm = *_destroyed.emplace_back(std::move(entry->fsm));
    // Erased before Destroy, so hooks no longer find the machine and its key is free again. The
    // key may be a view of the erased entry, as in OnExit, and must not be read after this.
    _fsms.erase(entry);
    fsm.Destroy();
    return true;
}

}  // namespace Bastrel
