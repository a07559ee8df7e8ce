/*
 * Angle, rotation and matrix helpers built on glm. Wrap carries the angle functions, and
 * Normalized lets the others test for a missing direction by comparing with zero.
 */
#include "engine/base/math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

float Wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: a tiny negative angle plus 360 gives 360, which must
    // become 0. NaN fails both comparisons and gives 0 too.
    return wrapped < length && wrapped > 0 ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 gives 3 - |4 - 3| = 2, on the way back.
    return length - std::abs(Wrap(value, 2 * length) - length);
}

float SignedAngle(float degrees) {
    const float wrapped = Wrap(degrees, 360);
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3{};
}

Quat FromEuler(Vec3 degrees) {
    return AroundAxis(degrees.y, kUp) * AroundAxis(degrees.x, kRight) *
           AroundAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding may push the sine just past 1, where asin returns NaN.
    const double sinPitch = std::clamp(-m[2][1], -1.0, 1.0);
    glm::dvec3 radians{std::asin(sinPitch), 0, 0};
    if (std::abs(sinPitch) < 0.9999999) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, yaw and roll turn about the same axis: it all goes to yaw.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    const Vec3 degrees{glm::degrees(radians)};
    return {Wrap(degrees.x, 360), Wrap(degrees.y, 360), Wrap(degrees.z, 360)};
}

Quat AroundAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat LookAlong(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` lies along `forward`, so another axis, far enough from `z`, has to supply the sideways
    // direction.
    if (x == Vec3{}) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? kForward : kUp));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace engine
