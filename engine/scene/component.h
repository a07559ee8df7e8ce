#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "engine/base/type.h"
#include "engine/scene/routine.h"

namespace engine {

class Node;
class Transform;

/// A piece of behaviour or appearance on a node, which owns it.
///
/// Its life: OnCreate once, when its node is first active in a scene; OnEnable and OnDisable as it
/// starts and stops running; OnStart once, before its first update; OnUpdate and OnLateUpdate
/// every frame while it runs; OnDestroy at the end of the frame in which it was destroyed, if it
/// was ever created. An exception out of any of them is logged and the frame goes on.
class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    /// Not yet available in the constructor.
    Node& GetNode() const { return *m_Node; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);

    /// Between OnEnable and OnDisable: enabled, on an active node.
    bool IsRunning() const { return m_Running; }

    /// Stops its updates and routines now, and removes it at the end of the frame.
    void Destroy();

    /// True from the moment that it, its node or an ancestor was told to go.
    bool IsDestroyed() const { return m_Destroyed; }

    /// Runs `routine` now, up to its first wait. It ends when this component is destroyed or its
    /// node becomes inactive; on an inactive node it does not start, with a warning.
    void StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Calls after `delay` seconds of game time, also if the node is inactive by then.
    void CallLater(float delay, std::function<void()> call, std::string name = {});

    /// Likewise, and again every `interval` seconds, but at most once a frame.
    void CallRepeating(float delay, float interval, std::function<void()> call,
                       std::string name = {});
    void CancelCall(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    /// Lower goes first in every phase; equal ones go in the order they were made.
    virtual int ExecutionOrder() const { return 0; }

    /// A message sent by name (Node::Send). Returns whether this component knows the method.
    virtual bool OnMessage(std::string_view method, std::string_view argument);

    /// Told by whoever wrote to its fields through the type registry while it is in a scene.
    virtual void OnFieldsChanged() {}

protected:
    Component();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The application was paused or resumed, or is about to quit. Only on active nodes.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// Its node or an ancestor was moved to another parent. The flag is set when the move gave this
    /// node a new local placement, to keep it where it was in the world.
    virtual void OnParentChanged(bool /*keptWorldPlacement*/) {}

private:
    friend class Node;
    friend class Lifecycle;

    // Override these freely. They are private because the versions here take the component off
    // the list of those to update, so an override must not call them.
    virtual void OnUpdate() { m_Update.wanted = false; }
    virtual void OnLateUpdate() { m_LateUpdate.wanted = false; }

    struct Phase {
        bool wanted = true;
        bool listed = false;
    };

    Node* m_Node = nullptr;
    uint64_t m_Serial;
    Phase m_Start, m_Update, m_LateUpdate;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_Destroyed = false;
    bool m_TornDown = false;
    bool m_HasRoutines = false;
};

}  // namespace engine
