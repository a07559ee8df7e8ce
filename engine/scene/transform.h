#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

class Node;

/// Where a node is: relative to its parent ("local") or to the world.
class Transform {
public:
    explicit Transform(Node& node) : m_Node(node) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const { return m_Position; }
    Quat LocalRotation() const { return m_Rotation; }
    Vec3 LocalEuler() const { return ToEuler(m_Rotation); }
    Vec3 LocalScale() const { return m_Scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    /// The product of the scales up the tree; exact unless a rotated child is scaled unevenly.
    Vec3 Scale() const;

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    /// Moves by `offset` in world space.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }

    /// Turns about the node's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(m_Rotation * FromEuler(degrees)); }

    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookAlong(point - Position(), up)); }

    /// Local to world.
    const Mat4& Matrix() const {
        if (m_Stale) Recompute();
        return m_Matrix;
    }
    Vec3 PointToWorld(Vec3 local) const { return Matrix() * Vec4(local, 1); }

    /// An axis that is scaled to nothing gives 0.
    Vec3 PointToLocal(Vec3 world) const;

    /// Differs from an earlier reading when Matrix may have changed since.
    uint32_t Version() const {
        Matrix();
        return m_Version;
    }

private:
    friend class Node;

    const Transform* Parent() const;
    void Invalidate();
    void Recompute() const;

    Node& m_Node;
    Vec3 m_Position{};
    Quat m_Rotation = kNoRotation;
    Vec3 m_Scale{1};
    mutable Mat4 m_Matrix{1};
    mutable uint32_t m_Version = 0;
    mutable bool m_Stale = true;  ///< When set, it is set in every descendant too.
};

}  // namespace engine
