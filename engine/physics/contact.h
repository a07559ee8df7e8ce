#pragma once

#include "engine/physics/collider.h"

namespace engine {

struct Contact {
    Collider& other;
    Vec3 point;  ///< Where the two touch, or touched last.
};

/// Derive a component from this as well, to hear what the colliders of its node touch. One of any
/// two must have a RigidBody; the listeners of both are told, if they are running.
///
/// Each begin has one end, also when the other collider is switched off or moved away, but not when
/// it is destroyed. Within a step all begins come before all ends, so a body that slides from one
/// collider to the next is never without contact.
class ContactListener {
public:
    virtual void OnCollisionBegin(const Contact&) {}
    virtual void OnCollisionEnd(const Contact&) {}

    /// In place of the above, when either collider is a trigger.
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
