/*
 * Advances the simulation in fixed steps, finds what touches, and answers ray queries, all on the
 * lists in one shared World. Advance saves up frame time and spends it in calls of Step, which
 * updates the solids, moves the bodies through the solver and then measures touches anew.
 * Listeners hear only the difference between the touches of this step and those of the step
 * before.
 */
#include "engine/physics/physics.h"

#include "engine/base/console.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The solver's own contacts flicker under a body that is moved by its transform, so touching is
// measured apart, by the gap. It ends at a wider gap than it begins: a bump is not a jump.
constexpr float kGapToBegin = 0.05f;
constexpr float kGapToEnd = 0.15f;

struct Touch {
    Ref<Collider> mover;
    Ref<Collider> other;
    Vec3 point;
    bool isTrigger;
};

struct World {
    std::shared_ptr<Solver> solver = std::make_shared<Solver>();
    std::vector<Collider*> colliders;
    std::vector<RigidBody*> bodies;
    std::vector<Touch> touches;
    std::vector<Touch> earlierTouches;
    double unsimulated = 0;  ///< Seconds.
};

World& world = EngineStatic<World>();

// The order of a pair does not matter: where both sides have bodies, either may be the mover.
bool Contains(const std::vector<Touch>& touches, const Collider* a, const Collider* b) {
    return std::ranges::any_of(touches, [&](const Touch& touch) {
        return (touch.mover == a && touch.other == b) || (touch.mover == b && touch.other == a);
    });
}

// A cheap test before the exact ones. A gap wider than kGapToEnd on one axis is enough to rule a
// pair out; boxes that overlap on an axis have a negative gap there.
bool AreNear(const Bounds& a, const Bounds& b) {
    for (int axis = 0; axis < 3; ++axis)
        if (a.min[axis] - b.max[axis] > kGapToEnd || b.min[axis] - a.max[axis] > kGapToEnd)
            return false;
    return true;
}

void Tell(Node& node, Collider& other, const Touch& touch, bool begins) {
    // Goes by index and asks for the size each time, since a listener may change the node's
    // components during the loop.
    for (size_t i = 0; i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        auto* listener = dynamic_cast<ContactListener*>(&component);
        if (!listener || !component.IsRunning() || component.IsDestroyed()) continue;
        Guarded([&] {
            if (touch.isTrigger)
                begins ? listener->OnTriggerBegin(other) : listener->OnTriggerEnd(other);
            else if (begins)
                listener->OnCollisionBegin({other, touch.point});
            else
                listener->OnCollisionEnd({other, touch.point});
        });
    }
}

/// Tells both sides of each of `touches` that is not among `others`.
void TellDifference(const std::vector<Touch>& touches, const std::vector<Touch>& others,
                    bool begins) {
    for (const Touch& touch : touches) {
        // Touches are kept from step to step, so a collider may have been destroyed meanwhile; its
        // pair is then skipped and no end is told.
        if (!touch.mover || !touch.other || Contains(others, touch.mover, touch.other)) continue;
        Tell(touch.mover->GetNode(), *touch.other, touch, begins);
        Tell(touch.other->GetNode(), *touch.mover, touch, begins);
    }
}

}  // namespace

void Physics::Add(Collider& collider) { world.colliders.push_back(&collider); }
void Physics::Remove(Collider& collider) { std::erase(world.colliders, &collider); }
void Physics::Add(RigidBody& body) { world.bodies.push_back(&body); }
void Physics::Remove(RigidBody& body) { std::erase(world.bodies, &body); }

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // Sorted per axis because a ray may point backwards: from x = 5 along -x with length 3, it
    // reaches from 2 to 5.
    const Bounds reach{glm::min(unit.origin, unit.At(length)),
                       glm::max(unit.origin, unit.At(length))};
    std::optional<RayHit> first;
    for (Collider* collider : world.colliders) {
        if (collider->isTrigger || !layers.Has(collider->GetNode().layer)) continue;
        // Updated before the bounds are read, so that a node moved since the last step is hit
        // where it is now.
        const Solid& solid = collider->UpdatedSolid();
        if (!collider->IsTangible() || !AreNear(reach, solid.WorldBounds())) continue;
        // Each hit shortens the ray for the colliders that follow, so a later hit is nearer and
        // can simply replace the earlier one.
        if (const auto distance = solid.Raycast(unit, first ? first->distance : length))
            first = RayHit{collider, unit.At(*distance), *distance};
    }
    return first;
}

// Between calls, less than one step stays unsimulated. With 2.5 steps saved up, two are run, with
// shares of 1 / 2.5 = 0.4 and 1 / 1.5 = 0.67, and the bodies are then shown at 0.5.
void Physics::Advance(float seconds) {
    for (RigidBody* body : world.bodies) body->BeginFrame(seconds);
    for (world.unsimulated += seconds; world.unsimulated >= Time::kFixedStep;
         world.unsimulated -= Time::kFixedStep) {
        // Touches alone also call for a step: after the last body has gone, one more is needed to
        // tell their ends.
        if (!world.bodies.empty() || !world.touches.empty())
            Step(static_cast<float>(Time::kFixedStep / world.unsimulated));
    }
    for (RigidBody* body : world.bodies)
        body->Show(static_cast<float>(world.unsimulated / Time::kFixedStep));
}

void Physics::Step(float travelShare) {
    for (Collider* collider : world.colliders) {
        Solid& solid = collider->UpdatedSolid();
        // Outside the solver a trigger stops nothing, yet its solid stays up to date for
        // FindTouches.
        if (collider->isTrigger || !collider->IsTangible())
            solid.Join(nullptr);
        else
            solid.Join(world.solver);
    }
    for (RigidBody* body : world.bodies) body->BeginStep(travelShare);
    world.solver->Step(Time::kFixedStep);
    for (RigidBody* body : world.bodies) body->EndStep();

    FindTouches();
    // The same comparison both ways: what is only in the new list has begun, what is only in the
    // old one has ended.
    TellDifference(world.touches, world.earlierTouches, /*begins=*/true);
    TellDifference(world.earlierTouches, world.touches, /*begins=*/false);
}

// Reads the solids directly, so Step must have updated every collider first.
void Physics::FindTouches() {
    std::swap(world.touches, world.earlierTouches);
    world.touches.clear();
    for (RigidBody* body : world.bodies) {
        Collider* mover = body->ActiveCollider();
        if (!mover) continue;
        for (Collider* other : world.colliders) {
            if (!AreNear(mover->m_Solid->WorldBounds(), other->m_Solid->WorldBounds())) continue;
            // Two bodies that touch meet twice in these loops, once as each other's mover; the
            // second find is dropped.
            if (other == mover || !other->IsTangible() || Contains(world.touches, mover, other))
                continue;
            // At a gap of 0.1 a pair that touched in the last step still does, while a new pair
            // does not yet.
            const bool touched = Contains(world.earlierTouches, mover, other);
            if (const auto point =
                    mover->m_Solid->Touch(*other->m_Solid, touched ? kGapToEnd : kGapToBegin))
                world.touches.push_back(
                    {mover, other, *point, mover->isTrigger || other->isTrigger});
        }
    }
}

}  // namespace engine
