/*
 * Wraps Bullet so that the engine's own poses, vectors and meshes go in and come out. A Solid owns
 * one shape and one body; Join puts the body into a Solver's world, after which a step goes:
 * SetPose and SetMotion, Solver::Step, then GetPose and GetMotion. Touch, ClosestPoint and Raycast
 * ask the body directly, without a world, so they also answer for a solid that has joined none. A
 * step does not refresh m_Bounds, so a solid that has moved needs SetPose again with its new pose.
 */
#include "engine/physics/solid.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

/// A resting box sinks in this far, so that all four corners bear on every step.
constexpr float kRestingDepth = 0.01f;
constexpr float kFriction = 0.8f;  // Of each side; a contact has the product.

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Holds the plane of each triangle against the vertices: one that is more than kFlatness in front
// makes the mesh not convex. Normals must point outwards, so an inside-out cube fails. A flat or
// empty mesh has no vertex behind a plane and is refused too, as it encloses nothing.
bool IsConvex(const MeshData& mesh) {
    constexpr float kFlatness = 1e-3f;
    bool hasDepth = false;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        const Vec3 outward = Normalized(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
        for (const MeshVertex& vertex : mesh.vertices) {
            const float height = glm::dot(vertex.position - corner(0), outward);
            if (height > kFlatness) return false;
            hasDepth |= height < -kFlatness;
        }
    }
    return hasDepth;
}

/// Finds the point of a shape that is nearest to a convex probe.
class NearestPoint final : btTriangleCallback {
public:
    NearestPoint(const btConvexShape& probe, const btTransform& probePose,
                 const btRigidBody& target, float reach)
        : m_Probe(probe) {
        // Measured in the target's own space, where numbers are small and so precise.
        m_Input.m_transformA = target.getWorldTransform().inverseTimes(probePose);
        m_Input.m_transformB.setIdentity();

        const btCollisionShape* shape = target.getCollisionShape();
        if (shape->isConvex()) {
            Measure(static_cast<const btConvexShape&>(*shape));
        } else {
            btVector3 min, max;
            probe.getAabb(m_Input.m_transformA, min, max);
            const btVector3 margin(reach, reach, reach);
            static_cast<const btConcaveShape*>(shape)->processAllTriangles(this, min - margin,
                                                                           max + margin);
        }
        // m_pointInWorld lies on the second shape given to the detector, the target's, and in the
        // target's space, since both poses were given in that space.
        if (m_Nearest.m_hasResult && m_Nearest.m_distance <= reach)
            point = FromBullet(target.getWorldTransform() * m_Nearest.m_pointInWorld);
    }

    bool Overlaps() const { return m_Nearest.m_distance < 0; }

    std::optional<Vec3> point;

private:
    void processTriangle(btVector3* corners, int, int) override {
        if (Overlaps()) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would thicken the triangle and make gaps read too small.
        triangle.setMargin(0);
        Measure(triangle);
    }

    void Measure(const btConvexShape& shape) {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depth;
        btGjkPairDetector(&m_Probe, &shape, &simplex, &depth)
            .getClosestPoints(m_Input, m_Nearest, nullptr);
    }

    const btConvexShape& m_Probe;
    btGjkPairDetector::ClosestPointInput m_Input;
    btPointCollector m_Nearest;
};

}  // namespace

// The world holds plain pointers to the members above it, so it has to stay last: made after them
// and destroyed before them.
struct Solver::Parts {
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = 128;
        pools.m_defaultMaxCollisionAlgorithmPoolSize = 128;
        return pools;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

struct Solid::Parts {
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    std::optional<btRigidBody> body;

    // A moment of zero tells Bullet that no torque can turn the body about that axis: moments of
    // (2, 3, 2) become (0, 3, 0) without tilting and (2, 0, 2) without turning. A mass of zero
    // makes the body static.
    void MakeBody(const Inertia& inertia) {
        btVector3 moments(0, 0, 0);
        if (inertia.mass > 0) shape->calculateLocalInertia(inertia.mass, moments);
        if (!inertia.tilts) moments *= btVector3(0, 1, 0);
        if (!inertia.turns) moments *= btVector3(1, 0, 1);
        body.emplace(inertia.mass, nullptr, shape.get(), moments);
        body->setFriction(kFriction);
        body->setFlags(0);  // No gyroscopic force.
        // Otherwise Bullet stops simulating a body that has been slow for a while.
        if (inertia.mass > 0) body->setActivationState(DISABLE_DEACTIVATION);
    }
};

Solid::Solid(Vec3 size, const Inertia& inertia) : m_Parts(std::make_unique<Parts>()) {
    auto box = std::make_unique<btBoxShape>(ToBullet(size / 2.0f));
    // Known faces give a whole patch of contact with a convex mesh, which only tilting needs. Leave
    // the library's separating-axis option off: on one ramp in a thousand it flings the box away.
    if (inertia.mass > 0 && inertia.tilts) box->initializePolyhedralFeatures();
    m_Parts->shape = std::move(box);
    m_Parts->MakeBody(inertia);
}

Solid::Solid(const MeshData& mesh, Vec3 scale) : m_Parts(std::make_unique<Parts>()) {
    if (IsConvex(mesh)) {
        auto hull = std::make_unique<btConvexHullShape>();
        hull->setMargin(0);
        for (const MeshVertex& vertex : mesh.vertices)
            hull->addPoint(ToBullet(vertex.position * scale));
        hull->initializePolyhedralFeatures();
        m_Parts->shape = std::move(hull);
    } else {
        m_Parts->triangles = std::make_unique<btTriangleMesh>();
        const auto corner = [&](size_t i) {
            return ToBullet(mesh.vertices[mesh.indices[i]].position * scale);
        };
        for (size_t i = 0; i < mesh.indices.size(); i += 3)
            m_Parts->triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
        // The shape builds its tree from the triangles at once and goes on reading them
        // afterwards, so they are added first and kept in m_Parts.
        m_Parts->shape = std::make_unique<btBvhTriangleMeshShape>(m_Parts->triangles.get(), true);
    }
    m_Parts->MakeBody({});
}

Solid::~Solid() { Join(nullptr); }

// Shared ownership keeps the world alive while a solid is in it. The old world is left before
// m_Solver changes, as that change may destroy it.
void Solid::Join(const std::shared_ptr<Solver>& solver) {
    if (solver == m_Solver) return;
    if (m_Solver) m_Solver->m_Parts->world.removeRigidBody(&*m_Parts->body);
    m_Solver = solver;
    if (m_Solver) m_Solver->m_Parts->world.addRigidBody(&*m_Parts->body);
}

Pose Solid::GetPose() const {
    const btTransform& pose = m_Parts->body->getWorldTransform();
    const btQuaternion turn = pose.getRotation();
    // Bullet puts w last and Quat takes it first: no rotation is (0, 0, 0, 1) there and (1, 0, 0,
    // 0) here.
    return {FromBullet(pose.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

void Solid::SetPose(const Pose& pose) {
    const Quat turn = pose.rotation;
    btRigidBody& body = *m_Parts->body;
    body.setCenterOfMassTransform(
        btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position)));
    btVector3 min, max;
    body.getAabb(min, max);
    // The world is set not to refresh the boxes of static bodies in a step, so a moved one would
    // still be looked for in its old place.
    if (m_Solver && body.isStaticObject()) m_Solver->m_Parts->world.updateSingleAabb(&body);
    m_Bounds = {FromBullet(min), FromBullet(max)};
}

Solid::Motion Solid::GetMotion() const {
    return {FromBullet(m_Parts->body->getLinearVelocity()),
            FromBullet(m_Parts->body->getAngularVelocity())};
}

void Solid::SetMotion(const Motion& motion) {
    m_Parts->body->setLinearVelocity(ToBullet(motion.velocity));
    m_Parts->body->setAngularVelocity(ToBullet(motion.spin));
}

// This solid must be a box or a convex mesh, as its shape is cast unchecked; `other` may be of
// either kind or a surface.
std::optional<Vec3> Solid::Touch(const Solid& other, float reach) const {
    return NearestPoint(static_cast<const btConvexShape&>(*m_Parts->shape),
                        m_Parts->body->getWorldTransform(), *other.m_Parts->body, reach)
        .point;
}

Vec3 Solid::ClosestPoint(Vec3 point) const {
    const btRigidBody& body = *m_Parts->body;
    if (body.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const Vec3 half =
            FromBullet(static_cast<const btBoxShape&>(*m_Parts->shape).getHalfExtentsWithMargin());
        // With half sizes of 1, a local point (3, 0.5, 0) is clamped to (1, 0.5, 0), and one
        // inside stays as it is.
        const Vec3 local = FromBullet(body.getWorldTransform().invXform(ToBullet(point)));
        return FromBullet(body.getWorldTransform() * ToBullet(glm::clamp(local, -half, half)));
    }
    const btSphereShape dot(0);
    // Further than any part of the shape can be: at 10 from the centre of bounds of 2 by 2 by 2 it
    // is 10 + 3.46, so the search takes in the whole mesh.
    const float reach = glm::distance(point, m_Bounds.Center()) + glm::length(m_Bounds.Size());
    const NearestPoint nearest(dot, btTransform(btQuaternion::getIdentity(), ToBullet(point)), body,
                               reach);
    return nearest.Overlaps() ? point : nearest.point.value_or(point);
}

std::optional<float> Solid::Raycast(const Ray& ray, float length) const {
    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.At(length)));
    btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
    btRigidBody& body = *m_Parts->body;
    btCollisionWorld::rayTestSingle(from, to, &body, body.getCollisionShape(),
                                    body.getWorldTransform(), hit);
    return hit.hasHit() ? std::optional(hit.m_closestHitFraction * length) : std::nullopt;
}

Solver::Solver() : m_Parts(std::make_unique<Parts>()) {
    btDiscreteDynamicsWorld& world = m_Parts->world;
    // RigidBody::BeginStep adds gravity to the velocity itself; with Bullet's own it would count
    // twice.
    world.setGravity({0, 0, 0});
    world.setForceUpdateAllAabbs(false);

    // The game drives bodies into slopes by their transforms. They are lifted out within the step,
    // and gain no speed by it.
    btContactSolverInfo& contacts = world.getSolverInfo();
    contacts.m_numIterations = 20;
    contacts.m_linearSlop = kRestingDepth;
    // An overlap is a negative distance in Bullet, so 0 sends each one to the split impulse, which
    // moves the body without adding to its velocity. A body 0.03 deep is lifted by 0.03 -
    // kRestingDepth = 0.02.
    contacts.m_splitImpulsePenetrationThreshold = 0;
    contacts.m_erp2 = 1;
    contacts.m_splitImpulseTurnErp = 1;
    contacts.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

Solver::~Solver() = default;

void Solver::Step(float seconds) {
    // Contacts remembered from the last step lie where the body was before the game moved it.
    for (int i = 0; i < m_Parts->dispatcher.getNumManifolds(); ++i)
        m_Parts->dispatcher.getManifoldByIndexInternal(i)->clearManifold();
    // With no substeps Bullet makes one step of exactly `seconds`, rather than saving up time and
    // interpolating.
    m_Parts->world.stepSimulation(seconds, 0);
}

}  // namespace engine
