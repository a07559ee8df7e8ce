#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Calls the components' callbacks at the right moments. Nothing is freed before Reap, so every
/// callback may create, move, switch and destroy whatever it likes.
class Lifecycle {
public:
    // The host's part of a frame. Each phase first starts the components that are new.
    static void Start();
    static void Update();
    static void LateUpdate();

    /// In place of those: updates, then late-updates, the started components of one branch.
    static void UpdateOnly(Node& branch);

    /// Ends and frees whatever was destroyed. Never called from inside a callback.
    static void Reap();

    static void AnnouncePause(bool paused);
    static void AnnounceQuit();

private:
    friend class Component;
    friend class Node;
    friend class Scene;

    struct PhaseList;
    struct State;
    static State& state;

    /// Brings the callbacks in line with the switches, after those changed.
    static void Refresh(Node& node);
    static void Refresh(Component& component);

    static void Doom(Node& node);
    static void Doom(Component& component);

    static void Propagate(Node& node, bool ownerActive);
    static void Create(Component& component);
    static void TearDown(Component& component);
    static bool RunsBefore(const Component* a, const Component* b);
    static std::vector<Component*> OnActiveNodes();
};

}  // namespace engine
