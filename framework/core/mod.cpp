/*
 * Holds the slots through which modules reach each other, and drives the modules in fixed orders.
 * Init, Tick and Exit each walk their own list and skip empty slots. Exit also empties each slot
 * as it goes, and Reboot and Shutdown share a status that lets only one of them act.
 */
#include "framework/core/mod.h"

#include "engine/base/describe.h"
#include "engine/base/statics.h"
#include "engine/host/application.h"

namespace Bastrel {
namespace {

using Order = std::initializer_list<AnyModSlot*>;

// Creates the slot only; it stays empty until a module claims it, as FsmMod does in OnCreate.
template <class T>
ModSlot<T>& NewSlot() {
    return engine::GameStatic<ModSlot<T>>();
}

}  // namespace

ENGINE_TYPE(ModBase, engine::Component);

Mod::RunningStatus& Mod::_runningStatus =
    engine::GameStatic<RunningStatus>(RunningStatus::IsRunning);
engine::Signal<>& Mod::InitEx = engine::GameStatic<engine::Signal<>>();

ModSlot<CoreMod>& Mod::Core = NewSlot<CoreMod>();
ModSlot<ReferenceMod>& Mod::Reference = NewSlot<ReferenceMod>();
ModSlot<SettingMod>& Mod::Setting = NewSlot<SettingMod>();
ModSlot<EventMod>& Mod::Event = NewSlot<EventMod>();
ModSlot<NetworkMod>& Mod::Network = NewSlot<NetworkMod>();
ModSlot<DownloadMod>& Mod::Download = NewSlot<DownloadMod>();
ModSlot<WebRequestMod>& Mod::WebRequest = NewSlot<WebRequestMod>();
ModSlot<ObjectPoolMod>& Mod::ObjectPool = NewSlot<ObjectPoolMod>();
ModSlot<ResourceMod>& Mod::Resource = NewSlot<ResourceMod>();
ModSlot<ConfigMod>& Mod::Config = NewSlot<ConfigMod>();
ModSlot<DataTableMod>& Mod::DataTable = NewSlot<DataTableMod>();
ModSlot<LocalizationMod>& Mod::Localization = NewSlot<LocalizationMod>();
ModSlot<FsmMod>& Mod::Fsm = NewSlot<FsmMod>();
ModSlot<EntityMod>& Mod::Entity = NewSlot<EntityMod>();
ModSlot<SceneMod>& Mod::Scene = NewSlot<SceneMod>();
ModSlot<UIMod>& Mod::UI = NewSlot<UIMod>();
ModSlot<DebuggerMod>& Mod::Debugger = NewSlot<DebuggerMod>();
ModSlot<SoundMod>& Mod::Sound = NewSlot<SoundMod>();
ModSlot<ProcedureMod>& Mod::Procedure = NewSlot<ProcedureMod>();

// A module can rely in OnInit on those listed before it having had theirs.
void Mod::Init() {
    const auto order =
        Order{&Reference, &Setting, &Event,     &Network,      &Download, &WebRequest, &ObjectPool,
              &Resource,  &Config,  &DataTable, &Localization, &Fsm,      &Entity,     &Scene,
              &UI,        &Sound,   &Procedure, &Debugger,     &Core};
    for (AnyModSlot* slot : order)
        if (*slot) slot->m_Module->OnInit();
    // Emitted once the whole list is done, so listeners find each claimed module initialized.
    InitEx.Emit();
}

// Core is in the other two lists but not in this one, so it gets no OnTick from here.
void Mod::Tick(float elapseSeconds, float realElapseSeconds) {
    const auto order =
        Order{&Event,     &Network,      &Download, &WebRequest, &Resource, &Config,
              &DataTable, &Localization, &Fsm,      &Entity,     &Scene,    &UI,
              &Sound,     &ObjectPool,   &Setting,  &Reference,  &Debugger, &Procedure};
    for (AnyModSlot* slot : order)
        if (*slot) slot->m_Module->OnTick(elapseSeconds, realElapseSeconds);
}

void Mod::Exit() {
    // Procedure comes before Fsm because its OnExit destroys its machine through Mod::Fsm.
    // Machines still left when Fsm exits run their OnLeave with the UI, Entity, Scene and Sound
    // slots already empty.
    const auto order =
        Order{&Procedure, &Debugger,   &Network, &Download,     &WebRequest, &UI,     &Entity,
              &Scene,     &Sound,      &Fsm,     &Localization, &DataTable,  &Config, &Resource,
              &Event,     &ObjectPool, &Setting, &Reference,    &Core};
    for (AnyModSlot* slot : order) {
        if (*slot) slot->m_Module->OnExit();
        // Cleared right after its own OnExit, so modules that exit later see an empty slot instead
        // of a closed module.
        slot->m_Module = nullptr;
    }
}

void Mod::Reboot() {
    if (_runningStatus != RunningStatus::IsRunning) return;
    // Set before the restart is requested, so a further Reboot or Shutdown returns at the check
    // above.
    _runningStatus = RunningStatus::IsRebooting;
    engine::Application::Restart();
}

void Mod::Shutdown() {
    if (_runningStatus != RunningStatus::IsRunning) return;
    _runningStatus = RunningStatus::IsExiting;
    engine::Application::Quit();
}

}  // namespace Bastrel
