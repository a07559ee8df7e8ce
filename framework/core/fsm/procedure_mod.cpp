/*
 * Creates the procedures named in the launch scene's settings, gives them to a machine made by
 * FsmMod, and starts it at the end of the frame. Queries go through IsBuilt first and then ask the
 * machine.
 */
#include "framework/core/fsm/procedure_mod.h"

#include "engine/base/describe.h"
#include "engine/scene/scene.h"
#include "framework/core/fsm/fsm_mod.h"

namespace Bastrel {

ENGINE_TYPE(Procedure, FsmState<ProcedureMod>);
ENGINE_TYPE(ProcedureMod, ModBase, _availableTypeNames, _entranceTypeName);

Procedure* ProcedureMod::Current() const {
    // The cast holds because OnStart creates each state as a Procedure.
    return IsBuilt() ? static_cast<Procedure*>(_procedureFsm->CurrentState()) : nullptr;
}

float ProcedureMod::CurrentDuration() const {
    return IsBuilt() ? _procedureFsm->CurrentStateDuration() : 0;
}

Procedure* ProcedureMod::Get(const engine::Type* type) const {
    return IsBuilt() ? static_cast<Procedure*>(_procedureFsm->GetState(type)) : nullptr;
}

void ProcedureMod::OnStart() {
    if (GetNode().GetScene()->name != Mod::ModLevelName) return;

    FsmStates<ProcedureMod> procedures;
    const engine::Type* entrance = nullptr;
    for (const std::string& name : _availableTypeNames) {
        const engine::Type* type = ReflectionUtility::GetType(name);
        // One bad name abandons the whole build: the procedures made so far are freed and no
        // machine exists.
        if (!type) return Log::Error("Can not find procedure type '{0}'.", name);
        procedures.push_back(type->Create<Procedure>());
        if (!procedures.back()) return Log::Error("Can not create procedure instance '{0}'.", name);
        // The entrance has to be among the available names, as it is only picked up in this loop.
        if (name == _entranceTypeName) entrance = type;
    }
    if (!entrance) return Log::Warning("Entrance procedure is invalid.");

    _procedureFsm = Mod::Fsm->Create(this, std::move(procedures));
    StartRoutine(EnterAtEndOfFrame(entrance));
}

engine::Routine ProcedureMod::EnterAtEndOfFrame(const engine::Type* entrance) {
    co_await engine::EndOfFrame();
    // OnExit may have cleared the machine during the wait.
    if (_procedureFsm) _procedureFsm->Start(entrance);
}

void ProcedureMod::OnExit() {
    // Mod::Exit closes this module before FsmMod, so the slot is still filled when the machine is
    // destroyed.
    if (Mod::Fsm) Mod::Fsm->Destroy(_procedureFsm.Get());
    _procedureFsm = nullptr;
}

bool ProcedureMod::IsBuilt() const {
    if (!_procedureFsm) Log::Warning("You must initialize procedure first.");
    return _procedureFsm != nullptr;
}

}  // namespace Bastrel
