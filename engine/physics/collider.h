#pragma once

#include <memory>

#include "engine/physics/solid.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;
class RigidBody;

/// The shape of a node, as bodies and rays meet it. It follows the node's transform, scale
/// included, and is on the node's layer.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    /// The point of the shape that is nearest to `point`, which is `point` itself when inside.
    Vec3 ClosestPoint(Vec3 point);

    /// A trigger stops nothing, and only reports what passes through it.
    bool isTrigger = false;

protected:
    /// What a solid is made from; when that changes, it is made anew.
    struct Shape {
        Vec3 center{};               ///< In the node's space.
        Vec3 size{};                 ///< Of a box.
        const Mesh* mesh = nullptr;  ///< Null for a box.

        bool operator==(const Shape&) const = default;
    };

    virtual Shape GetShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    friend class RigidBody;

    /// Brings the solid in line with the fields and the transform.
    Solid& UpdatedSolid();

    /// From the node's origin to the solid's, before the node's rotation.
    Vec3 Offset() const { return m_Shape.center * m_Scale; }

    /// False while its body is told not to detect collisions.
    bool IsTangible() const;

    std::unique_ptr<Solid> m_Solid;
    Ref<RigidBody> m_Body;  ///< Set by the body.

    // What the solid was made from and placed by.
    Shape m_Shape;
    Vec3 m_Scale{};
    Solid::Inertia m_Inertia;
    uint32_t m_TransformVersion = 0;
};

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vec3 center{};
    Vec3 size{1};

private:
    Shape GetShape() const override { return {center, size}; }
};

/// For things that stand still. A convex mesh, such as a ramp, is solid throughout; any other is
/// only a surface.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    std::shared_ptr<Mesh> mesh;  ///< Without one it is a point.

private:
    Shape GetShape() const override { return {.mesh = mesh.get()}; }
};

}  // namespace engine
