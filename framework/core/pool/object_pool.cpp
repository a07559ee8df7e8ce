/*
 * Keeps a pool's entries in one owning list, in registration order, with two indexes into it: by
 * target address and by name. Spawning goes through Available, where the subclass's Choose picks
 * or refuses an entry, and then calls its OnSpawn; recycling calls OnRecycle and leaves the entry
 * in the list. Add and Remove keep the list and both indexes in step, and an entry is out of all
 * three before its OnUnload runs, since that hook may call back into the pool.
 */
#include "framework/core/pool/object_pool.h"

#include <algorithm>
#include <utility>

#include "engine/base/text.h"
#include "framework/core/log.h"

namespace Bastrel {
namespace {

bool CanUnload(const SharedObject& entry) { return !entry.IsInUsing() && !entry.Locked; }

}  // namespace

// Ignores case even in a pool that heeds it. "Coin" and "coin" then merely share a hash and the
// comparison below tells them apart, whereas names that compare equal must hash alike.
size_t IObjectPool::NameRule::operator()(std::string_view name) const {
    return engine::IgnoreCaseHash()(name);
}

bool IObjectPool::NameRule::operator()(std::string_view a, std::string_view b) const {
    return ignoreCase ? engine::EqualsIgnoreCase(a, b) : a == b;
}

IObjectPool::IObjectPool(const std::type_info& objectType, std::string name, bool didIgnoreCase)
    : ObjectType(objectType),
      Name(std::move(name)),
      DidIgnoreCase(didIgnoreCase),
      _nameToObjects(0, NameRule{didIgnoreCase}, NameRule{didIgnoreCase}) {}

int IObjectPool::CanUnloadCount() const {
    return static_cast<int>(
        std::ranges::count_if(_entries, [](const Held& held) { return CanUnload(*held.entry); }));
}

std::vector<PoolObjectInfo> IObjectPool::ObjectInfos() const {
    std::vector<PoolObjectInfo> infos;
    for (const Held& held : _entries)
        infos.push_back({held.entry->Name, held.entry->Locked, held.entry->UseCount});
    std::ranges::stable_sort(infos, {}, &PoolObjectInfo::Name);
    return infos;
}

void IObjectPool::Register(std::unique_ptr<SharedObject> entry) {
    if (!entry || !entry->Target) return Log::Warning("Object is invalid.");
    if (Contains(entry.get())) return Log::Warning("Object {0} was exist.", entry->Name);
    entry->OnRegister();
    Add(std::move(entry));
}

void IObjectPool::Recycle(const engine::Object* target) {
    if (SharedObject* entry = Find(target)) {
        Log::Assert(entry->IsInUsing());
        entry->OnRecycle();
    }
}

void IObjectPool::SetLock(const engine::Object* target, bool locked) {
    if (SharedObject* entry = Find(target)) entry->Locked = locked;
}

void IObjectPool::Unload() {
    std::vector<engine::Ref<SharedObject>> idle;
    for (const Held& held : _entries)
        if (CanUnload(*held.entry)) idle.push_back(held.entry.get());

    // An earlier entry's OnUnload may have spawned or unloaded a later one, or released this pool.
    const engine::Ref<IObjectPool> self = this;
    for (SharedObject* entry : idle)
        if (self && entry && CanUnload(*entry))
            if (const auto removed = Remove(*entry)) removed->OnUnload(false);
}

void IObjectPool::Destroy() {
    targetToObjects.clear();
    _nameToObjects.clear();
    // The list is emptied before the first hook runs, so a hook that asks the pool finds none of
    // the old entries. Locks and use counts are not consulted.
    for (const Held& held : std::exchange(_entries, {})) held.entry->OnUnload(true);
}

SharedObject* IObjectPool::Find(const engine::Object* target) const {
    const auto found = targetToObjects.find(target);
    // The address of a destroyed target may belong to another object by now.
    const bool isHeld = found != targetToObjects.end() && !found->second->Target.Expired();
    return isHeld ? found->second : nullptr;
}

SharedObject* IObjectPool::Available(std::string_view name) const {
    const auto found = _nameToObjects.find(name);
    return name.empty() || found == _nameToObjects.end() ? nullptr : Choose(found->second);
}

SharedObject* IObjectPool::Available(const engine::Object* target) const {
    SharedObject* entry = Find(target);
    // A span of one puts the entry to the same test as a lookup by name: a CachedObjectPool
    // refuses it while it is in use.
    return entry ? Choose({&entry, 1}) : nullptr;
}

SharedObject* IObjectPool::Use(SharedObject* entry) {
    if (entry) entry->OnSpawn();
    return entry;
}

void IObjectPool::Add(std::unique_ptr<SharedObject> entry) {
    const engine::Object* target = entry->Target;
    // The map leaves its values in place as it grows, and Remove keeps emptied lists, so the
    // pointer stored in Held stays good until Destroy.
    auto& namesakes = _nameToObjects[entry->Name];
    namesakes.push_back(entry.get());
    targetToObjects[target] = entry.get();
    _entries.push_back({std::move(entry), target, &namesakes});
}

std::unique_ptr<SharedObject> IObjectPool::Remove(const SharedObject& entry) {
    const auto held =
        std::ranges::find(_entries, &entry, [](const Held& other) { return other.entry.get(); });
    if (held == _entries.end()) return nullptr;
    const auto indexed = targetToObjects.find(held->target);
    // After a target dies, a new entry may be indexed under the same address. Removing the old
    // entry must not take that index away.
    if (indexed != targetToObjects.end() && indexed->second == &entry)
        targetToObjects.erase(indexed);
    std::erase(*held->namesakes, &entry);
    // Ownership moves out first; erasing the slot would otherwise delete the entry before its
    // OnUnload.
    auto removed = std::move(held->entry);
    _entries.erase(held);
    return removed;
}

// Use counts of 1, 0 and 0 give the second entry, the oldest idle one. A locked entry can still be
// chosen.
SharedObject* CachedObjectPool::Choose(std::span<SharedObject* const> entries) const {
    const auto idle = std::ranges::find(entries, false, &SharedObject::IsInUsing);
    return idle == entries.end() ? nullptr : *idle;
}

// The newest entry hides its older namesakes, which can still be spawned by target.
SharedObject* SharedObjectPool::Choose(std::span<SharedObject* const> entries) const {
    return entries.empty() ? nullptr : entries.back();
}

}  // namespace Bastrel
