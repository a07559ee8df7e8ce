#pragma once

#include "engine/scene/node.h"

/// Small operations on nodes and transforms. A 2D point (x, y) stands for (x, height, y) of the
/// world.
namespace Bastrel::VandorExtension {

template <class T>
T& GetOrAddComponent(engine::Node& node) {
    T* found = node.Get<T>();
    return found ? *found : node.Add<T>();
}
/// Null when the node has none and `type` is no component that can be made.
engine::Component* GetOrAddComponent(engine::Node& node, const engine::Type& type);

/// False for the nodes of a template.
inline bool InScene(const engine::Node& node) { return node.GetScene() != nullptr; }

inline engine::Vec2 ToVector2(engine::Vec3 point) { return {point.x, point.z}; }
inline engine::Vec3 ToVector3(engine::Vec2 point, float y = 0) { return {point.x, y, point.y}; }

/// An operation on one axis of one vector of a transform.
struct AxisEdit {
    engine::Vec3 (engine::Transform::*get)() const;
    void (engine::Transform::*set)(engine::Vec3);
    int axis = 0;
    bool adds = false;

    void operator()(engine::Transform& transform, float value) const;

    constexpr AxisEdit On(int otherAxis) const { return {get, set, otherAxis, adds}; }
    constexpr AxisEdit Adding() const { return {get, set, axis, true}; }
};

// Each is called as `SetPositionX(transform, value)`.
inline constexpr AxisEdit SetPositionX{&engine::Transform::Position,
                                       &engine::Transform::SetPosition};
inline constexpr AxisEdit SetLocalPositionX{&engine::Transform::LocalPosition,
                                            &engine::Transform::SetLocalPosition};
inline constexpr AxisEdit SetLocalScaleX{&engine::Transform::LocalScale,
                                         &engine::Transform::SetLocalScale};
inline constexpr AxisEdit SetPositionY = SetPositionX.On(1);
inline constexpr AxisEdit SetPositionZ = SetPositionX.On(2);
inline constexpr AxisEdit AddPositionX = SetPositionX.Adding();
inline constexpr AxisEdit AddPositionY = SetPositionY.Adding();
inline constexpr AxisEdit AddPositionZ = SetPositionZ.Adding();
inline constexpr AxisEdit SetLocalPositionY = SetLocalPositionX.On(1);
inline constexpr AxisEdit SetLocalPositionZ = SetLocalPositionX.On(2);
inline constexpr AxisEdit AddLocalPositionX = SetLocalPositionX.Adding();
inline constexpr AxisEdit AddLocalPositionY = SetLocalPositionY.Adding();
inline constexpr AxisEdit AddLocalPositionZ = SetLocalPositionZ.Adding();
inline constexpr AxisEdit SetLocalScaleY = SetLocalScaleX.On(1);
inline constexpr AxisEdit SetLocalScaleZ = SetLocalScaleX.On(2);
inline constexpr AxisEdit AddLocalScaleX = SetLocalScaleX.Adding();
inline constexpr AxisEdit AddLocalScaleY = SetLocalScaleY.Adding();
inline constexpr AxisEdit AddLocalScaleZ = SetLocalScaleZ.Adding();

/// Turns about the vertical to face a point of the ground; nothing if it is straight below.
void LookAt2D(engine::Transform& transform, engine::Vec2 lookAtPoint);

/// Reaches inactive nodes too.
void SetLayerRecursively(engine::Node& node, int layer);

}  // namespace Bastrel::VandorExtension
