#pragma once

// The one place that speaks to the physics library. The game uses colliders and rigid bodies.

#include <memory>
#include <optional>

#include "engine/render/mesh_data.h"

namespace engine {

struct Pose {
    Vec3 position{};
    Quat rotation = kNoRotation;

    bool operator==(const Pose&) const = default;
};

class Solver;

/// A shape at a place in the world. It stands still unless it is given a mass.
class Solid {
public:
    struct Inertia {
        float mass = 0;
        bool tilts = true;
        bool turns = true;  ///< About the vertical axis.

        bool operator==(const Inertia&) const = default;
    };
    struct Motion {
        Vec3 velocity{};
        Vec3 spin{};  ///< Radians a second about the world's axes.
    };

    /// A box around its position.
    Solid(Vec3 size, const Inertia& inertia);

    /// A convex mesh is solid throughout; any other is only a surface.
    Solid(const MeshData& mesh, Vec3 scale);
    ~Solid();

    /// Makes it take part in that solver's steps, or in none.
    void Join(const std::shared_ptr<Solver>& solver);

    Pose GetPose() const;
    void SetPose(const Pose& pose);
    Motion GetMotion() const;
    void SetMotion(const Motion& motion);

    /// Around the pose that was set last.
    const Bounds& WorldBounds() const { return m_Bounds; }

    /// The point of `other` nearest to this box, when the gap is no wider than `reach`.
    std::optional<Vec3> Touch(const Solid& other, float reach) const;

    /// `point` itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;

    /// How far along the ray it enters the shape, when within `length`.
    std::optional<float> Raycast(const Ray& ray, float length) const;

private:
    struct Parts;

    std::unique_ptr<Parts> m_Parts;
    std::shared_ptr<Solver> m_Solver;
    Bounds m_Bounds;
};

/// Moves solids and keeps them out of each other.
class Solver {
public:
    Solver();
    ~Solver();

    void Step(float seconds);

private:
    friend class Solid;
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};

}  // namespace engine
