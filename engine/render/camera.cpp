/*
 * Converts points between the world and the screen, and builds the view and projection matrices.
 * Both rest on HalfExtentAt, so the field of view and the target's shape reach them alike. Camera
 * space is the world with the node's position and rotation undone, its z growing forwards.
 * OnEnable puts a camera among the running ones, where Main looks for it.
 */
#include "engine/render/camera.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/base/describe.h"
#include "engine/base/screen.h"
#include "engine/render/material.h"
#include "engine/render/running.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_ENUM(ClearMode, Sky, Depth);
ENGINE_TYPE(Camera, Component, orthographic, orthographicSize, fieldOfView, nearClip, farClip,
            depth, layers, clearMode, backgroundColor, skyTop, skyBottom, multisampling,
            screenMaterial);

Camera* Camera::Main() {
    for (Camera* camera : Running<Camera>::All()) {
        if (camera->GetNode().tag == "MainCamera") return camera;
    }
    return nullptr;
}

void Camera::OnEnable() { Running<Camera>::Add(this); }
void Camera::OnDisable() { Running<Camera>::Remove(this); }

Vec2 Camera::PixelSize() const {
    return targetTexture ? Vec2(targetTexture->Size()) : Screen::Size();
}

Vec2 Camera::HalfExtentAt(float distance) const {
    // In perspective it grows with distance: at 60 degrees and distance 10 it is 10 * tan(30°),
    // about 5.77.
    const float height =
        orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView / 2));
    const Vec2 pixels = PixelSize();
    return {height * pixels.x / pixels.y, height};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Transform& pose = GetTransform();
    const Vec3 seen = glm::conjugate(pose.Rotation()) * (point - pose.Position());
    const Vec2 half = HalfExtentAt(seen.z);
    // In perspective the extent is zero at the camera's own depth, so such a point lands
    // mid-screen instead of dividing by zero.
    const Vec2 offCenter = half.y == 0 ? Vec2{} : Vec2(seen) / half;
    return {(offCenter + 1.0f) * 0.5f * PixelSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 seen = (ScreenToViewport(point) * 2.0f - 1.0f) * HalfExtentAt(point.z);
    const Transform& pose = GetTransform();
    return pose.Position() + pose.Rotation() * Vec3(seen, point.z);
}

Ray Camera::ScreenRay(Vec2 point) const {
    // Unprojecting at both clip depths suits both kinds of camera: orthographic rays come out
    // parallel, perspective ones fan out.
    const Vec3 origin = ScreenToWorld({point, nearClip});
    return {origin, Normalized(ScreenToWorld({point, farClip}) - origin)};
}

Mat4 Camera::WorldToView() const {
    const Quat undo = glm::conjugate(GetTransform().Rotation());
    return ComposeMatrix(undo * -GetTransform().Position(), undo, Vec3(1));
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfExtentAt(1);
    const float range = farClip - nearClip;
    Mat4 projection(0);
    projection[0][0] = 1 / half.x;
    projection[1][1] = 1 / half.y;
    if (orthographic) {
        projection[2][2] = 2 / range;
        projection[3][2] = -(farClip + nearClip) / range;
        projection[3][3] = 1;
    } else {
        // With w set to the depth below, z / w runs from -1 at nearClip to 1 at farClip.
        projection[2][2] = (farClip + nearClip) / range;
        projection[3][2] = -2 * farClip * nearClip / range;
        projection[2][3] = 1;
    }
    return projection;
}

}  // namespace engine
