/*
 * Keeps each collider's solid in line with its node, and does so only on demand. UpdatedSolid
 * compares shape, inertia, scale and transform version with those it last used, then returns the
 * solid as it is, moves it or builds a new one. Enabling only registers the collider with Physics;
 * the solid is made at its first use.
 */
#include "engine/physics/collider.h"

#include "engine/base/describe.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

namespace engine {

ENGINE_TYPE(Collider, Component, isTrigger);
ENGINE_TYPE(BoxCollider, Collider, center, size);
ENGINE_TYPE(MeshCollider, Collider, mesh);

Vec3 Collider::ClosestPoint(Vec3 point) { return UpdatedSolid().ClosestPoint(point); }

void Collider::OnEnable() { Physics::Add(*this); }

void Collider::OnDisable() {
    Physics::Remove(*this);
    // The solid leaves the solver but is kept for the next time. It is null if nothing has asked
    // for it yet.
    if (m_Solid) m_Solid->Join(nullptr);
}

bool Collider::IsTangible() const { return !m_Body || m_Body->detectCollisions; }

Solid& Collider::UpdatedSolid() {
    const Transform& transform = GetTransform();
    const Shape shape = GetShape();
    const Solid::Inertia inertia = m_Body ? m_Body->GetInertia() : Solid::Inertia{};
    const bool isCurrent = m_Solid && shape == m_Shape && inertia == m_Inertia;
    if (isCurrent && transform.Version() == m_TransformVersion) return *m_Solid;

    if (!isCurrent || transform.Scale() != m_Scale) {
        m_Shape = shape;
        m_Inertia = inertia;
        m_Scale = transform.Scale();
        // A mirroring scale must not give a box negative sides: size (1, 2, 1) at scale (-2, 1, 1)
        // becomes (2, 2, 1).
        m_Solid = shape.mesh ? std::make_unique<Solid>(shape.mesh->Data(), m_Scale)
                             : std::make_unique<Solid>(glm::abs(shape.size * m_Scale), inertia);
    }
    m_Solid->SetPose({transform.PointToWorld(shape.center), transform.Rotation()});
    m_TransformVersion = transform.Version();
    return *m_Solid;
}

}  // namespace engine
