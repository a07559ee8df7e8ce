#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Makes its node fall, land and tilt, and report what it touches (see ContactListener). Its shape
/// is the BoxCollider on the same node; without a running one it does nothing.
///
/// The game may move and turn the node by its transform in every frame, and physics adds its own
/// movement to that, evenly from frame to frame. Detection is continuous: a frame's move is spread
/// over the steps that fall into it, so nothing on the way is skipped. A move faster than
/// kFastestTravel is no travel: it puts the body in another place, at rest.
class RigidBody final : public Component {
public:
    static constexpr float kFastestTravel = 250;  ///< Units a second.

    static void Describe(TypeBuilder<RigidBody>& type);

    /// Pushes the centre during the next step.
    void AddForce(Vec3 force) { m_Force += force; }

    /// Stops it, and leaves it where it is until it is woken. No body falls asleep by itself.
    void Sleep();
    void Wake() { m_Asleep = false; }

    float mass = 1;
    float drag = 0;  ///< The share of its velocity that it loses in a second, roughly.
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool lockYaw = false;      ///< Physics never turns it about the vertical axis.
    bool lockTilt = false;     ///< Physics never pitches or rolls it.
    bool isKinematic = false;  ///< Only the game moves it; it still reports what it touches.

    /// When false it touches nothing, and physics leaves it where it is.
    bool detectCollisions = true;

    /// What physics adds to the game's own movement, in units a second.
    Vec3 velocity{};

private:
    friend class Collider;
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    bool IsMovedByPhysics() const;
    Solid::Inertia GetInertia() const;

    /// Null unless it can touch things now.
    Collider* ActiveCollider() const;

    void BeginFrame(float seconds);

    /// `travelShare` is this step's share of the game's movement that is not simulated yet.
    void BeginStep(float travelShare);
    void EndStep();

    /// Moves the node on until `share` of the last step's movement shows.
    void Show(float share);
    void ComeToRest();

    Ref<Collider> m_Collider;
    Vec3 m_Spin{};
    Vec3 m_Force{};
    bool m_Asleep = false;

    // The node is ahead of the simulation by the game's moves since the last step...
    Vec3 m_LastPosition{};
    Vec3 m_Travel{};

    // ...and behind it by what does not show yet of that step.
    Pose m_BeforeStep;
    Vec3 m_StepMove{};
    Vec3 m_StepTurn{};  ///< An axis in the node's space, as long as the angle in degrees.
    float m_Shown = 0;
};

}  // namespace engine
