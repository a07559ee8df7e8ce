#pragma once

#include "framework/core/fsm/fsm.h"
#include "framework/core/mod.h"

namespace Bastrel {

/// One step of the application's flow. To be found by the name that the launch scene gives, each
/// class needs its `ENGINE_TYPE(MenuProcedure, BaseProcedure)`, and so do its bases.
class Procedure : public FsmState<ProcedureMod> {
protected:
    Procedure() = default;
};

/// Builds the machine of procedures when the launch scene starts, and enters the first of them at
/// the end of that frame, after Mod::Init. Before the machine exists, every query warns and gives
/// nothing.
class ProcedureMod final : public ModBase {
public:
    static void Describe(engine::TypeBuilder<ProcedureMod>& type);

    Procedure* Current() const;
    /// Game seconds since the current procedure was entered.
    float CurrentDuration() const;

    /// The procedure of that class, current or not.
    template <std::derived_from<Procedure> T>
    T* Get() const {
        return IsBuilt() ? _procedureFsm->GetState<T>() : nullptr;
    }
    Procedure* Get(const engine::Type* type) const;

    template <std::derived_from<Procedure> T>
    bool Contains() const {
        return Get<T>() != nullptr;
    }
    bool Contains(const engine::Type* type) const { return Get(type) != nullptr; }

    /// Settings of the launch scene: full class names.
    std::vector<std::string> _availableTypeNames;
    std::string _entranceTypeName;

private:
    void OnCreate() override { Mod::Procedure.Claim(*this); }
    void OnStart() override;
    void OnTick(float, float) override {}
    void OnExit() override;

    bool IsBuilt() const;
    engine::Routine EnterAtEndOfFrame(const engine::Type* entrance);

    engine::Ref<IFsm<ProcedureMod>> _procedureFsm;
};

}  // namespace Bastrel
