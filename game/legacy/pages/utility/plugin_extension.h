#pragma once

#include <functional>

#include "engine/canvas/graphics/image.h"

/// Shorthands for transforms, images and numbers.
namespace PluginExtension {

// In the world.
void SetX(engine::Transform& transform, float value);
void SetY(engine::Transform& transform, float value);
void SetZ(engine::Transform& transform, float value);
void SetPosition2D(engine::Transform& transform, engine::Vec2 target);

void SetLocalX(engine::Transform& transform, float value);
void SetLocalY(engine::Transform& transform, float value);
void SetLocalZ(engine::Transform& transform, float value);

void MoveLocalXYZ(engine::Transform& transform, float dx, float dy, float dz);
inline void MoveLocalX(engine::Transform& moved, float delta) { MoveLocalXYZ(moved, delta, 0, 0); }
inline void MoveLocalY(engine::Transform& moved, float delta) { MoveLocalXYZ(moved, 0, delta, 0); }
inline void MoveLocalZ(engine::Transform& moved, float delta) { MoveLocalXYZ(moved, 0, 0, delta); }

void SetLocalScaleX(engine::Transform& transform, float value);
void SetLocalScaleY(engine::Transform& transform, float value);
void SetLocalScaleZ(engine::Transform& transform, float value);

/// Turns it about Z until its up points at the target, and `angle` degrees further.
void LookAt2D(engine::Transform& transform, engine::Vec2 target, float angle);
void LookAt2D(engine::Transform& transform, const engine::Transform& target, float angle);

void Times(int count, const std::function<void()>& action);

inline void SetColorAlpha(engine::Image& image, float a) { image.color.a = a; }

/// The number, moved at random by up to `delta`, or by up to that share of itself.
float Delta(float number, float delta);
inline float DeltaPercent(float number, float percent) { return Delta(number, number * percent); }

/// The `T` on the node at a path below `root`; null when there is none.
template <class T>
T* ComponentAt(const engine::Node& root, std::string_view path) {
    const engine::Node* child = root.Find(path);
    return child ? child->Get<T>() : nullptr;
}

}  // namespace PluginExtension
