#pragma once

#include <map>

#include "framework/core/fsm/var.h"

namespace Bastrel {

template <class TOwner = void>
class IFsm;

/// A state machine of any owner: its name, its clock, and the named data that its states share.
/// Misuse logs a warning and changes nothing.
template <>
class IFsm<void> : public engine::Object {
public:
    const std::string& Name() const { return _name; }
    virtual const std::type_info& OwnerType() const = 0;
    virtual int StateCount() const = 0;

    /// Whether a state is current.
    virtual bool IsRunning() const = 0;
    bool IsDestroyed() const { return _isDestroyed; }
    /// The full name of the current state's class; empty when there is none.
    virtual std::string CurrentStateName() const = 0;
    /// Game seconds since the current state was entered.
    float CurrentStateDuration() const { return _currentStateDuration; }

    virtual void Tick(float elapseSeconds, float realElapseSeconds) = 0;
    /// Leaves the current state, ends every state and drops the data.
    virtual void Destroy() = 0;

    bool HasData(std::string_view key) const { return GetData(key) != nullptr; }
    /// Null when missing.
    IVar* GetData(std::string_view key) const;
    /// Also throws std::bad_cast for data of another kind.
    template <class TData>
    TData* GetData(std::string_view key) const {
        IVar* data = GetData(key);
        return data ? &dynamic_cast<TData&>(*data) : nullptr;
    }

    void SetData(std::string_view key, std::unique_ptr<IVar> data);
    /// `SetData<VarInt>("NextSceneId", 1)`.
    template <std::derived_from<IVar> TData>
    void SetData(std::string_view key, TData data) {
        SetData(key, std::make_unique<TData>(std::move(data)));
    }
    bool RemoveData(std::string_view key);

protected:
    /// Warns unless `stateType` derives from `stateBase`.
    static bool IsStateType(const engine::Type* stateType, const std::type_info& stateBase);
    std::string Key() const;

    std::string _name;
    std::map<std::string, std::unique_ptr<IVar>, std::less<>> _data;
    float _currentStateDuration = 0;
    bool _isDestroyed = false;
};

}  // namespace Bastrel
