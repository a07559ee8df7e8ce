#pragma once

#include "framework/core/fsm/fsm.h"
#include "framework/core/mod.h"

namespace Bastrel {

/// Owns the state machines, one for each owner type and name, and ticks them in the order they were
/// made. States may create and destroy machines: a new one is first ticked in the next frame.
class FsmMod final : public ModBase {
public:
    int Count() const { return static_cast<int>(_fsms.size()); }
    std::vector<IFsm<>*> Fsms() const;

    /// Warns and gives null when that owner type and name are taken.
    template <class TOwner>
    IFsm<TOwner>* Create(std::string_view name, TOwner* owner, FsmStates<TOwner> states) {
        std::string key = ReflectionUtility::GetFullName<TOwner>(name);
        if (!IsFree(key)) return nullptr;
        auto fsm = std::make_unique<Fsm<TOwner>>(name, owner, std::move(states));
        IFsm<TOwner>* made = fsm.get();
        _fsms.push_back({std::move(key), std::move(fsm)});
        return made;
    }
    template <class TOwner>
    IFsm<TOwner>* Create(TOwner* owner, FsmStates<TOwner> states) {
        return Create({}, owner, std::move(states));
    }

    /// Null when there is none.
    template <class TOwner>
    IFsm<TOwner>* Get(std::string_view name = {}) const {
        return dynamic_cast<IFsm<TOwner>*>(Find(ReflectionUtility::GetFullName<TOwner>(name)));
    }
    IFsm<>* Get(const engine::Type* ownerType, std::string_view name = {}) const;

    template <class TOwner>
    bool Contains(std::string_view name = {}) const {
        return Get<TOwner>(name) != nullptr;
    }
    bool Contains(const engine::Type* ownerType, std::string_view name = {}) const;

    /// False when there is no such machine.
    template <class TOwner>
    bool Destroy(std::string_view name = {}) {
        return Remove(ReflectionUtility::GetFullName<TOwner>(name));
    }
    bool Destroy(const engine::Type* ownerType, std::string_view name = {});
    bool Destroy(IFsm<>* fsm);

private:
    struct Entry {
        std::string key;
        std::unique_ptr<IFsm<>> fsm;
    };

    void OnCreate() override { Mod::Fsm.Claim(*this); }
    void OnTick(float elapseSeconds, float realElapseSeconds) override;
    void OnExit() override;

    IFsm<>* Find(std::string_view key) const;
    bool IsFree(std::string_view key) const;
    bool Remove(std::string_view key);

    std::vector<Entry> _fsms;
    std::vector<IFsm<>*> _ticking;
    /// Freed at the next tick, when none of their hooks can still be running.
    std::vector<std::unique_ptr<IFsm<>>> _destroyed;
};

}  // namespace Bastrel
