#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Throws small pictures that face the camera. Lengths and directions are the node's own, so under
/// a canvas they are canvas units. A Vec2 is a range from which each particle draws its value.
class ParticleSystem final : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    // These three act on the active systems below this one too.

    /// Starts emitting from the beginning, unless it is emitting already.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    /// Removes the particles.
    void Clear();

    /// From Play until Stop or, without `looping`, until `duration` is over.
    bool IsPlaying() const { return m_Playing; }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    void Draw(DrawList& list) override;

    /// After whatever moves the node.
    int ExecutionOrder() const override { return 1000; }

    // When particles are born. Times are seconds of game time.
    bool playOnEnable = true;
    bool looping = true;
    bool prewarm = false;  ///< Starts as if it had long been playing.
    float delay = 0;
    float duration = 1;
    int burst = 0;   ///< At the start of each `duration`.
    float rate = 0;  ///< Per second.
    Vec2 lifetime{1, 1};

    // How they move.
    Vec3 box{};  ///< The size of the box around the node in which they are born.
    Vec3 direction{0, 1, 0};
    float spread = 0;     ///< Degrees off `direction`, at most; 180 is every way.
    bool planar = false;  ///< Spreads only within the XY plane.
    Vec2 speed{};
    Vec3 gravity{};
    float drag = 0;           ///< Speed falls to about a third in 1 / `drag` seconds.
    float sway = 0;           ///< How far they drift from side to side.
    bool leftBehind = false;  ///< They stay in the world when the node moves on.

    // How they look.
    std::shared_ptr<Sprite> sprite;  ///< None for a plain rectangle.
    bool additive = false;
    std::vector<Color> colors;  ///< Each takes one of these; white without any.
    Color endColor;             ///< A factor on its colour, reached at the end of its life.
    float fadeIn = 0;           ///< The share of its life in which it fades in,
    float fadeOut = 0.3f;       ///< and out.
    Vec2 size{1, 1};            ///< Width.
    float aspect = 1;           ///< Height over width.
    float endSize = 1;          ///< A factor on its size, approached quickly at first.
    Vec2 angle{};               ///< Degrees.
    Vec2 spin{};                ///< Degrees per second.
    float tumble = 0;           ///< Flips per second, about, as of falling paper.
    bool streak = false;        ///< Its height lies along its motion, as with rain.

private:
    /// Everything about a particle follows from its birth, so that time passes at no cost.
    struct Particle {
        double birth;
        float lifetime;
        Vec3 origin, velocity, gravity;  ///< In the world when left behind.
        float size, angle, spin;
        float phase;  ///< From 0 to 1, to vary sway and tumble.
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    template <class Visit>
    void WithThoseBelow(Visit visit);
    void Begin();
    void Emit(double from, double to);
    void Spawn(double birth, Vec3 lag);
    Vec3 DrawDirection();
    std::array<FlatVertex, 4> QuadOf(const Particle& particle, const View& view,
                                     const Mat4& toWorld, float scale) const;

    std::vector<Particle> m_Particles;
    Random m_Random{0};
    bool m_Playing = false;
    bool m_Fresh = false;  ///< Has not emitted since Play.
    double m_Clock = 0;
    double m_Start = 0;  ///< On m_Clock.
    Vec3 m_LastPosition{};
};

}  // namespace engine
