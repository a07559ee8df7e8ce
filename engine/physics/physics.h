#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/layers.h"

namespace engine {

class Collider;
class RigidBody;

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{};
    float distance = 0;
};

/// The world of colliders and rigid bodies, stepped every Time::kFixedStep of game time.
class Physics {
public:
    static inline const Vec3 kGravity{0, -9.81f, 0};

    /// The first collider on those layers, triggers aside, that the ray meets within `length`.
    static std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers = {});

    /// The host's part of a frame, once the game has moved its nodes: runs the steps that are due
    /// and tells the listeners.
    static void Advance(float seconds);

private:
    friend class Collider;
    friend class RigidBody;

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void Add(RigidBody& body);
    static void Remove(RigidBody& body);

    static void Step(float travelShare);
    static void FindTouches();
};

}  // namespace engine
