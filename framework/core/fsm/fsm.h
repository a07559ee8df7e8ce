/*
 * Runs a state machine whose states are objects told apart by their class. Start looks up a state
 * and enters it, Tick passes time to the current one, and Fire hands an event to the handlers that
 * state has subscribed. A state asks for a change through its own ChangeState, which casts the
 * interface back to Fsm and lets it leave the old state and enter the new. Destroy leaves the
 * current state, ends all of them and empties the machine, while the state objects live on until
 * the machine itself is freed.
 */
#pragma once

#include <any>
#include <map>
#include <vector>

#include "engine/base/signal.h"
#include "framework/core/event/event_args.h"
#include "framework/core/fsm/fsm_base.h"
#include "framework/core/log.h"
#include "framework/core/profiler.h"
#include "framework/core/utility/reflection_utility.h"

namespace Bastrel {

template <class TOwner>
class Fsm;

/// Takes the machine, the sender and the user data.
template <class TOwner>
using FsmEventHandler = engine::Delegate<IFsm<TOwner>&, Sender, const std::any&>;

/// A state of a machine owned by a TOwner. Its class is its identity.
template <class TOwner>
class FsmState : public engine::Object {
protected:
    /// Once, when the machine is built.
    virtual void OnInit(IFsm<TOwner>& /*fsm*/) {}
    virtual void OnEnter(IFsm<TOwner>& /*fsm*/) {}
    virtual void OnTick(IFsm<TOwner>& /*fsm*/, float /*elapseSeconds*/,
                        float /*realElapseSeconds*/) {}
    /// `isShutdown` is true when the machine is being destroyed.
    virtual void OnLeave(IFsm<TOwner>& /*fsm*/, bool /*isShutdown*/) {}
    // An override that does not call this one keeps its handlers until the state object is freed.
    virtual void OnDestroy(IFsm<TOwner>& /*fsm*/) { _handlers.clear(); }

    /// For what is fired at the machine while this state is current.
    void Subscribe(int eventId, FsmEventHandler<TOwner> handler) {
        if (!handler) return Log::Warning("eventHandler is null.");
        _handlers[eventId].Connect(std::move(handler));
    }

    void Unsubscribe(int eventId, const FsmEventHandler<TOwner>& handler) {
        if (!handler) return Log::Warning("eventHandler is invalid.");
        // An id that was never subscribed gets an empty signal here, so a later event with that id
        // is found but reaches nobody.
        _handlers[eventId].Disconnect(handler);
    }

    /// Leaves the current state and enters the other before it returns.
    template <std::derived_from<FsmState> TState>
    void ChangeState(IFsm<TOwner>& fsm) {
        if (auto* machine = AsMachine(fsm)) machine->ChangeState(typeid(TState));
    }

    void ChangeState(IFsm<TOwner>& fsm, const engine::Type* stateType) {
        auto* machine = AsMachine(fsm);
        if (!machine) return;
        if (!stateType) return Log::Warning("stateType is null.");
        // Checked here because the lookup that follows compares exact classes and could only
        // report the type as missing.
        if (!ReflectionUtility::DerivesFrom(*stateType, typeid(FsmState)))
            return Log::Warning("stateType '{0}' is not a FsmState<T>.", stateType->name);
        machine->ChangeState(*stateType->info);
    }

private:
    friend class IFsm<TOwner>;
    friend class Fsm<TOwner>;

    // ChangeState is not part of IFsm, which is how owners are kept from calling it; states reach
    // it through this cast.
    static Fsm<TOwner>* AsMachine(IFsm<TOwner>& fsm) {
        auto* machine = dynamic_cast<Fsm<TOwner>*>(&fsm);
        if (!machine) Log::Warning("fsm is not a FsmImpl<T>.");
        return machine;
    }

    // Looks the id up without adding it, so an event that this state has not subscribed to is
    // dropped silently.
    void OnEvent(IFsm<TOwner>& fsm, Sender sender, int eventId, const std::any& userData) {
        if (const auto found = _handlers.find(eventId); found != _handlers.end())
            found->second.Emit(fsm, sender, userData);
    }

    std::map<int, engine::Signal<IFsm<TOwner>&, Sender, const std::any&>> _handlers;
};

/// A state machine as its owner and its states see it. Only a state can change the state.
template <class TOwner>
class IFsm : public IFsm<> {
public:
    using State = FsmState<TOwner>;

    TOwner* Owner() const { return _owner; }
    const std::type_info& OwnerType() const final { return typeid(TOwner); }

    const std::vector<State*>& States() const { return _states; }
    int StateCount() const final { return static_cast<int>(_states.size()); }

    State* CurrentState() const { return _current; }
    bool IsRunning() const final { return _current != nullptr; }
    std::string CurrentStateName() const final {
        return _current ? engine::FullTypeName(typeid(*_current)) : std::string();
    }

    /// Null when the machine has no state of exactly that class.
    template <std::derived_from<State> TState>
    TState* GetState() const {
        // Find has matched the exact class, so the cast needs no check of its own.
        return static_cast<TState*>(Find(typeid(TState)));
    }
    State* GetState(const engine::Type* stateType) const {
        // A null or foreign type warns, but a proper state type that this machine lacks gives null
        // silently.
        return IsStateType(stateType, typeid(State)) ? Find(*stateType->info) : nullptr;
    }

    template <std::derived_from<State> TState>
    bool Contains() const {
        return GetState<TState>() != nullptr;
    }
    bool Contains(const engine::Type* stateType) const { return GetState(stateType) != nullptr; }

    template <std::derived_from<State> TState>
    void Start() {
        // After Destroy there is no current state, so this check passes and StartAt then warns
        // because the list of states is empty.
        if (CanStart()) StartAt(typeid(TState));
    }
    void Start(const engine::Type* stateType) {
        if (CanStart() && IsStateType(stateType, typeid(State))) StartAt(*stateType->info);
    }

    /// Calls the current state's handlers of `eventId`.
    void Fire(Sender sender, int eventId, const std::any& userData = {}) {
        if (HasCurrentState()) _current->OnEvent(*this, sender, eventId, userData);
    }

protected:
    // Compares the class of the object itself, so a base class does not match. If Run derives from
    // Move and only Run was added, Find(typeid(Move)) gives null.
    State* Find(const std::type_info& type) const {
        for (State* state : _states)
            if (typeid(*state) == type) return state;
        return nullptr;
    }

    bool HasCurrentState() const {
        if (!_current) Log::Warning("Current state is invalid.");
        return _current != nullptr;
    }

    // The clock and the current state are set before the hook, so OnEnter sees itself as current
    // with a duration of 0. OnEnter may change state again, and that nested change is complete
    // when the hook returns. Anything written to these fields after the hook would overwrite it.
    void Enter(State& state) {
        _currentStateDuration = 0;
        _current = &state;
        state.OnEnter(*this);
    }

    TOwner* _owner = nullptr;
    // Points into the list that Fsm owns, in the order given, with one state for each class.
    std::vector<State*> _states;
    // Null before Start and after Destroy. It still names the old state while that state's OnLeave
    // runs.
    State* _current = nullptr;

private:
    bool CanStart() const {
        if (_current) Log::Warning("FSM is running, can not start again.");
        return !_current;
    }

    void StartAt(const std::type_info& type) {
        if (State* state = Find(type)) return Enter(*state);
        Log::Warning("FSM '{0}' can not start state '{1}' which is not exist.", Key(),
                     engine::FullTypeName(type));
    }
};

template <class TOwner>
using FsmStates = std::vector<std::unique_ptr<FsmState<TOwner>>>;

/// The machine itself; FsmMod::Create makes one.
template <class TOwner>
class Fsm final : public IFsm<TOwner> {
public:
    // Takes ownership of the states. Without an owner or states it logs an error and leaves a
    // machine with no name, owner or states, on which no OnInit has run.
    Fsm(std::string_view name, TOwner* owner, FsmStates<TOwner> states)
        : _owned(std::move(states)) {
        if (!owner || _owned.empty()) {
            Log::Error(owner ? "states is null or that length is 0." : "owner is null.");
            return;
        }
        this->_name = name;
        this->_owner = owner;
        // States are added one by one after the name and owner are set, so an OnInit can use both
        // but finds only itself and the states listed before it.
        for (const auto& state : _owned) Adopt(state.get());
    }

    void ChangeState(const std::type_info& stateType) {
        if (!this->HasCurrentState()) return;
        // Found before anything is left, so a missing target keeps the current state running.
        // Naming the current state is allowed: it is left and entered again, and its clock
        // restarts.
        FsmState<TOwner>* next = this->Find(stateType);
        if (!next)
            return Log::Warning("FSM '{0}' can not change state to '{1}' which is not exist.",
                                this->Key(), engine::FullTypeName(stateType));
        this->_current->OnLeave(*this, false);
        // OnLeave may have destroyed the machine, and a destroyed machine must not get a current
        // state again.
        if (!this->_isDestroyed) this->Enter(*next);
    }

    void Tick(float elapseSeconds, float realElapseSeconds) override {
        const Profiler::Sample sample("FsmMod.Fsm.Tick");
        // No warning here, since a machine that has not been started is still ticked.
        if (!this->_current) return;
        // Added before the hook, so the first OnTick after entering already counts its own frame:
        // with 0.5 seconds a tick, the hook reads 0.5, then 1.0.
        this->_currentStateDuration += elapseSeconds;
        this->_current->OnTick(*this, elapseSeconds, realElapseSeconds);
    }

    void Destroy() override {
        // A hook below may call Destroy again; the exchange makes that call, and later ones,
        // return at once.
        if (std::exchange(_isEnding, true)) return;
        if (this->_current) this->_current->OnLeave(*this, true);
        // Cleared after OnLeave and before the OnDestroy hooks, which therefore see a machine that
        // is not running but still has its states and data.
        this->_current = nullptr;
        this->_currentStateDuration = 0;
        for (FsmState<TOwner>* state : this->_states) state->OnDestroy(*this);
        this->_states.clear();
        this->_data.clear();
        this->_isDestroyed = true;
    }

private:
    void Adopt(FsmState<TOwner>* state) {
        if (!state) return Log::Warning("State is null.");
        // For the classes A, B, A the second A is refused: it stays in the owned list, but gets no
        // hooks and cannot be entered.
        if (this->Find(typeid(*state)))
            return Log::Warning("FSM '{0}' state '{1}' is already exist.", this->Key(),
                                engine::FullTypeName(typeid(*state)));
        this->_states.push_back(state);
        state->OnInit(*this);
    }

    FsmStates<TOwner> _owned;  ///< Kept past Destroy, which a state may call from its own hook.
    // Set when Destroy begins, while _isDestroyed is set when it has finished.
    bool _isEnding = false;
};

}  // namespace Bastrel
