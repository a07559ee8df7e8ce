#pragma once

// Left-handed axes: X right, Y up, Z forward. Angles are in degrees unless a name says otherwise.

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// As with float, `Vec3 v;` is uninitialised: write `Vec3 v{};`, and `Quat q = kNoRotation;`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Blends from `from` to `to`; `t` is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Wraps `value` into [0, length).
float Wrap(float value, float length);

/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);

/// The same angle in (-180, 180].
float SignedAngle(float degrees);

/// The unit vector along `vector`, or zero when it is too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// The rotation by Euler angles, applied Z, then X, then Y.
Quat FromEuler(Vec3 degrees);

/// The Euler angles of a rotation, each in [0, 360).
Vec3 ToEuler(Quat rotation);

Quat AroundAxis(float degrees, Vec3 axis);

/// The rotation that turns Z to `forward`; none for a zero vector.
Quat LookAlong(Vec3 forward, Vec3 up = kUp);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// An axis-aligned rectangle; `min` is its bottom left corner.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
