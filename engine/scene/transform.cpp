/*
 * Stores local placement and derives the world matrix from it on demand. Setters mark the node and
 * its descendants stale, and the next Matrix() call recomputes through the parents.
 */
#include "engine/scene/transform.h"

#include "engine/scene/node.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
    if (position == m_Position) return;
    m_Position = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == m_Rotation) return;
    // Kept at unit length, because the conjugate serves as the inverse in SetRotation and
    // PointToLocal. The rotation passed in must not be all zeros.
    m_Rotation = rotation / std::sqrt(glm::dot(rotation, rotation));
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == m_Scale) return;
    m_Scale = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * m_Rotation : m_Rotation;
}

Vec3 Transform::Scale() const {
    const Transform* parent = Parent();
    return parent ? parent->Scale() * m_Scale : m_Scale;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::PointToLocal(Vec3 world) const {
    const Transform* parent = Parent();
    const Vec3 inParent = parent ? parent->PointToLocal(world) : world;
    // Undoes the placement in reverse order: position, rotation, then scale.
    Vec3 local = glm::conjugate(m_Rotation) * (inParent - m_Position);
    for (int i = 0; i < 3; ++i) local[i] = m_Scale[i] == 0 ? 0 : local[i] / m_Scale[i];
    return local;
}

const Transform* Transform::Parent() const {
    const Node* parent = m_Node.Parent();
    return parent ? &parent->transform : nullptr;
}

void Transform::Invalidate() {
    // A stale node's descendants are stale already, so several setters in a row walk the subtree
    // only once.
    if (m_Stale) return;
    m_Stale = true;
    for (const auto& child : m_Node.Children()) child->transform.Invalidate();
}

void Transform::Recompute() const {
    m_Matrix = ComposeMatrix(m_Position, m_Rotation, m_Scale);
    // The parent's Matrix() brings stale ancestors up to date first, so no node turns fresh below
    // a stale one.
    if (const Transform* parent = Parent()) m_Matrix = parent->Matrix() * m_Matrix;
    m_Stale = false;
    ++m_Version;
}

}  // namespace engine
