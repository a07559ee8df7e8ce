#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace Bastrel {

class ConfigMod;
class CoreMod;
class DataTableMod;
class DebuggerMod;
class DownloadMod;
class EntityMod;
class EventMod;
class FsmMod;
class LocalizationMod;
class NetworkMod;
class ObjectPoolMod;
class ProcedureMod;
class ReferenceMod;
class ResourceMod;
class SceneMod;
class SettingMod;
class SoundMod;
class UIMod;
class WebRequestMod;

/// A framework module: a component of the launch scene that Mod starts, ticks and ends.
class ModBase : public engine::Component {
public:
    /// Modules go before the game's components in every phase of a frame.
    static constexpr int kExecuteOrder = -10000;

    int ExecutionOrder() const final { return kExecuteOrder; }

protected:
    /// Takes the module's slot: `Mod::UI.Claim(*this)`.
    void OnCreate() override = 0;

    virtual void OnInit() {}
    /// Called even while the component is disabled. `elapseSeconds` follows the game speed.
    virtual void OnTick(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void OnExit() {}

private:
    friend class Mod;
};

/// Where a module is found. Empty until it is claimed, and again once the module is destroyed.
class AnyModSlot {
public:
    /// For the module's OnCreate only. The last claim wins.
    void Claim(ModBase& module) { m_Module = &module; }

    explicit operator bool() const { return m_Module != nullptr; }

protected:
    friend class Mod;

    engine::Ref<ModBase> m_Module;
};

/// Used like a pointer to T. Going through an empty slot throws engine::EmptyRefError.
template <class T>
class ModSlot final : public AnyModSlot {
public:
    void Claim(T& module) { AnyModSlot::Claim(module); }

    T* Get() const { return static_cast<T*>(m_Module.Get()); }
    T* operator->() const {
        if (!m_Module) engine::ThrowEmptyRef(typeid(T*));
        return Get();
    }
    T& operator*() const { return *operator->(); }
};

/// The registry through which everything reaches a module: `Mod::Event->Fire(...)`.
class Mod {
public:
    enum class RunningStatus { IsRebooting = -1, IsRunning, IsExiting };

    /// The launch scene.
    static constexpr int ModLevelId = 0;
    static constexpr std::string_view ModLevelName = "Launch";

    static ModSlot<CoreMod>& Core;
    static ModSlot<ReferenceMod>& Reference;
    static ModSlot<SettingMod>& Setting;
    static ModSlot<EventMod>& Event;
    static ModSlot<NetworkMod>& Network;
    static ModSlot<DownloadMod>& Download;
    static ModSlot<WebRequestMod>& WebRequest;
    static ModSlot<ObjectPoolMod>& ObjectPool;
    static ModSlot<ResourceMod>& Resource;
    static ModSlot<ConfigMod>& Config;
    static ModSlot<DataTableMod>& DataTable;
    static ModSlot<LocalizationMod>& Localization;
    static ModSlot<FsmMod>& Fsm;
    static ModSlot<EntityMod>& Entity;
    static ModSlot<SceneMod>& Scene;
    static ModSlot<UIMod>& UI;
    static ModSlot<DebuggerMod>& Debugger;
    static ModSlot<SoundMod>& Sound;
    static ModSlot<ProcedureMod>& Procedure;

    /// Raised at the end of Init.
    static engine::Signal<>& InitEx;

    // Each pass has its own fixed order and skips empty slots. An exception ends the pass.
    static void Init();
    static void Tick(float elapseSeconds, float realElapseSeconds);  ///< CoreMod calls it.
    static void Exit();                                              ///< Empties the slots too.

    /// Starts the game afresh from the launch scene, after this frame.
    static void Reboot();
    /// Quits. While one of these two is under way, both are ignored.
    static void Shutdown();

private:
    static RunningStatus& _runningStatus;
};

}  // namespace Bastrel
