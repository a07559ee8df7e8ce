/*
 * Turns changes to nodes and components into callbacks in execution order. Refresh compares
 * whether a component should run with m_Running, calls OnEnable or OnDisable on a difference, and
 * offers one that begins to run to the three phase lists, which Start, Update and LateUpdate work
 * through. Doom only marks and queues; Reap later makes the last callbacks and then frees.
 * Callbacks can re-enter this code, so flags are set before a callback is made.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/base/console.h"
#include "engine/base/statics.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene.h"

namespace engine {

/// The running components that want one per-frame callback, in execution order.
struct Lifecycle::PhaseList {
    Component::Phase Component::*phase;
    std::vector<Ref<Component>> members;
    // Kept apart so that a callback which enables a component does not change `members` while Run
    // loops over it.
    std::vector<Ref<Component>> newcomers;

    void Offer(Component& component) {
        Component::Phase& flags = component.*phase;
        // `listed` keeps a component that is switched off and on again between two runs from being
        // entered twice.
        if (flags.wanted && !std::exchange(flags.listed, true)) newcomers.push_back(&component);
    }

    template <class Call>
    void Run(Call call) {
        const bool grows = !newcomers.empty();
        members.insert(members.end(), newcomers.begin(), newcomers.end());
        newcomers.clear();
        std::erase_if(members, [this](Component* member) {
            if (!member) return true;
            Component::Phase& flags = member->*phase;
            // Clearing `listed` on those that leave lets Offer take them again when they next
            // begin to run.
            flags.listed = flags.wanted && member->m_Running && !member->m_Destroyed;
            return !flags.listed;
        });
        // Erasing keeps the order, so only newcomers make sorting necessary.
        if (grows) std::ranges::sort(members, RunsBefore);
        for (Component* member : members)
            if (member->m_Running && !member->m_Destroyed) Guarded([&] { call(*member); });
    }
};

struct Lifecycle::State {
    PhaseList start{&Component::m_Start};
    PhaseList update{&Component::m_Update};
    PhaseList lateUpdate{&Component::m_LateUpdate};

    /// Components whose node was just switched. Nested switches stack their own on top.
    std::vector<Component*> switched;

    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
};

Lifecycle::State& Lifecycle::state = EngineStatic<State>();

bool Lifecycle::RunsBefore(const Component* a, const Component* b) {
    return std::pair(a->ExecutionOrder(), a->m_Serial) <
           std::pair(b->ExecutionOrder(), b->m_Serial);
}

void Lifecycle::Start() {
    // Repeats because OnStart may bring in more components. For a single new one, the first pass
    // calls it, the second drops it as no longer wanted, and the loop ends.
    while (!state.start.newcomers.empty() || !state.start.members.empty()) {
        state.start.Run([](Component& component) {
            // Cleared first, so OnStart is not repeated if it throws. A component stopped before
            // its turn stays wanted and is offered again later.
            component.m_Start.wanted = false;
            component.OnStart();
        });
    }
}

void Lifecycle::Update() {
    Start();
    state.update.Run([](Component& component) { component.OnUpdate(); });
}

void Lifecycle::LateUpdate() {
    Start();
    state.lateUpdate.Run([](Component& component) { component.OnLateUpdate(); });
}

void Lifecycle::UpdateOnly(Node& branch) {
    for (const auto callback : {&Component::OnUpdate, &Component::OnLateUpdate}) {
        branch.Walk([callback](Node& node) {
            // By index, as a callback may add components to this very node.
            for (size_t i = 0; i < node.m_Components.size(); ++i) {
                Component& component = *node.m_Components[i];
                if (component.m_Running && !component.m_Start.wanted && !component.m_Destroyed)
                    Guarded([&] { (component.*callback)(); });
            }
        });
    }
}

void Lifecycle::Propagate(Node& node, bool ownerActive) {
    const bool active = ownerActive && node.m_ActiveSelf;
    // What lies below depends on this node's state alone, so if that is unchanged the whole branch
    // is.
    if (std::exchange(node.m_Active, active) == active) return;
    for (const auto& component : node.m_Components) {
        if (!active) component->StopAllRoutines();
        state.switched.push_back(component.get());
    }
    for (const auto& child : node.m_Children) Propagate(*child, active);
}

void Lifecycle::Refresh(Node& node) {
    auto& switched = state.switched;
    // A callback below may switch another node and so re-enter this function. The inner call uses
    // only the entries from its own `first` on and removes them before it returns. The vector may
    // be reallocated meanwhile, hence indices and not iterators.
    const size_t first = switched.size();
    Propagate(node, node.m_Owner ? node.m_Owner->m_Active : node.m_HolderOf != nullptr);
    const size_t last = switched.size();
    std::sort(switched.begin() + static_cast<ptrdiff_t>(first), switched.end(), RunsBefore);
    // All are created before any is enabled, so OnEnable can count on its newly active neighbours
    // having had their OnCreate.
    for (size_t i = first; i < last; ++i) Create(*switched[i]);
    for (size_t i = first; i < last; ++i) Refresh(*switched[i]);
    switched.resize(first);
}

void Lifecycle::Create(Component& component) {
    if (component.m_Created || component.m_Destroyed || !component.m_Node->m_Active) return;
    component.m_Created = true;
    Guarded([&] { component.OnCreate(); });
}

void Lifecycle::Refresh(Component& component) {
    Create(component);
    const bool runs = component.m_Enabled && component.m_Node->m_Active && !component.m_TornDown;
    // A destroyed component can still stop but not begin to run.
    if (runs == component.m_Running || (runs && component.m_Destroyed)) return;
    component.m_Running = runs;
    Node::StructureChanged();
    if (runs) {
        for (PhaseList* list : {&state.start, &state.update, &state.lateUpdate})
            list->Offer(component);
    }
    Guarded([&] { runs ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::Doom(Node& node) {
    if (node.m_Destroyed) return;
    // A node outside a scene is refused before anything is marked.
    if (!node.GetScene())
        return Console::Error("'" + node.Path() + "' is in no scene, so it stays.");
    node.Walk([](Node& member) {
        member.m_Destroyed = true;
        for (const auto& component : member.m_Components) Doom(*component);
    });
    // Only the top of the branch is queued, since detaching it takes the rest along.
    state.doomedNodes.push_back(&node);
}

void Lifecycle::Doom(Component& component) {
    if (!std::exchange(component.m_Destroyed, true)) state.doomedComponents.push_back(&component);
}

void Lifecycle::TearDown(Component& component) {
    // Makes Refresh see that it should not run, so a running component gets OnDisable before
    // OnDestroy.
    component.m_TornDown = true;
    Refresh(component);
    if (component.m_Created) Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::Reap() {
    // Every last callback first, while all the doomed can still see each other. The list may grow.
    for (size_t i = 0; i < state.doomedComponents.size(); ++i)
        if (Component* component = state.doomedComponents[i]) TearDown(*component);
    Routines::Sweep();

    for (Component* component : std::exchange(state.doomedComponents, {})) {
        // Components on a doomed node are freed with that node.
        if (!component || component->m_Node->m_Destroyed) continue;
        auto& siblings = component->m_Node->m_Components;
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        // Moved out before the erase, so the component is freed at the end of this round, when the
        // list of siblings is whole again.
        const auto doomed = std::move(*place);
        siblings.erase(place);
        Node::StructureChanged();
    }
    for (const Ref<Node>& node : std::exchange(state.doomedNodes, {}))
        if (node) node->Detach();
    Scene::DropUnloaded();
}

std::vector<Component*> Lifecycle::OnActiveNodes() {
    // A list of its own, so components that a callback adds are not told.
    std::vector<Component*> all = Scene::FindAll<Component>();
    std::ranges::sort(all, RunsBefore);
    return all;
}

void Lifecycle::AnnouncePause(bool paused) {
    for (Component* component : OnActiveNodes())
        if (!component->m_Destroyed) Guarded([&] { component->OnPause(paused); });
}

void Lifecycle::AnnounceQuit() {
    for (Component* component : OnActiveNodes())
        if (!component->m_Destroyed) Guarded([&] { component->OnQuit(); });
}

}  // namespace engine
