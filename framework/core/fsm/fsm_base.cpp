/*
 * Implements the named data, the check of state types and the key that all machines share. Data
 * calls with an empty name warn and do nothing.
 */
#include "framework/core/fsm/fsm_base.h"

#include "framework/core/log.h"
#include "framework/core/utility/reflection_utility.h"

namespace Bastrel {
namespace {

bool IsDataName(std::string_view key) {
    if (key.empty()) Log::Warning("Data name is invalid.");
    return !key.empty();
}

}  // namespace

IVar* IFsm<>::GetData(std::string_view key) const {
    if (!IsDataName(key)) return nullptr;
    const auto found = _data.find(key);
    return found == _data.end() ? nullptr : found->second.get();
}

void IFsm<>::SetData(std::string_view key, std::unique_ptr<IVar> data) {
    // An existing value under that name is freed. A null one is stored, so HasData says false yet
    // RemoveData returns true.
    if (IsDataName(key)) _data[std::string(key)] = std::move(data);
}

bool IFsm<>::RemoveData(std::string_view key) {
    return IsDataName(key) && _data.erase(std::string(key)) > 0;
}

bool IFsm<>::IsStateType(const engine::Type* stateType, const std::type_info& stateBase) {
    if (!stateType)
        Log::Warning("State type is invalid.");
    else if (!ReflectionUtility::DerivesFrom(*stateType, stateBase))
        Log::Warning("State type '{0}' is invalid.", stateType->name);
    else
        return true;
    return false;
}

// Built as FsmMod builds its keys, so messages name a machine by the key it is registered under.
std::string IFsm<>::Key() const { return ReflectionUtility::GetFullName(OwnerType(), _name); }

}  // namespace Bastrel
