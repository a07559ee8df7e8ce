/*
 * Emits particles on a clock of its own and computes their looks from their age. Begin sets the
 * start on that clock; each late update then advances it, removes the dead and emits what was due
 * since the last update. Draw turns each living particle into one quad and changes none of them,
 * so skipped frames make no difference.
 */
#include "engine/render/renderers/particle_system.h"

#include "engine/base/describe.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Keeps the period above zero; otherwise the division would fail and the bursts of a looping
// system would never come to an end.
constexpr float kShortestDuration = 0.01f;
constexpr float kSwaysPerSecond = 0.45f;

}  // namespace

ENGINE_TYPE(ParticleSystem, Renderer, playOnEnable, looping, prewarm, delay, duration, burst, rate,
            lifetime, box, direction, spread, planar, speed, gravity, drag, sway, leftBehind,
            sprite, additive, colors, endColor, fadeIn, fadeOut, size, aspect, endSize, angle, spin,
            tumble, streak);

// Visits running systems only, so Play does not start a disabled one.
template <class Visit>
void ParticleSystem::WithThoseBelow(Visit visit) {
    GetNode().Walk([&](Node& node) {
        for (const auto& component : node.Components()) {
            auto* system = dynamic_cast<ParticleSystem*>(component.get());
            if (system && system->IsRunning()) visit(*system);
        }
    });
}

void ParticleSystem::Play() {
    WithThoseBelow([](ParticleSystem& system) { system.Begin(); });
}

// Since only the flag changes, a later Play can start anew while old particles are still alive.
void ParticleSystem::Stop() {
    WithThoseBelow([](ParticleSystem& system) { system.m_Playing = false; });
}

void ParticleSystem::Clear() {
    WithThoseBelow([](ParticleSystem& system) { system.m_Particles.clear(); });
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    m_Random = Random();
    // Room for all that can be alive at once. With a longest life of 3 and a duration of 1, four
    // bursts overlap; a burst of 10 and a rate of 20 then reserve 60 + 40 + 2.
    const float bursts = looping ? 1 + lifetime.y / std::max(duration, kShortestDuration) : 1;
    m_Particles.reserve(
        static_cast<size_t>(std::max(0.0f, rate * lifetime.y + burst * bursts) + 2));
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    m_Playing = false;
    m_Particles.clear();
}

void ParticleSystem::Begin() {
    if (m_Playing) return;
    m_Playing = m_Fresh = true;
    // Prewarming puts the start one longest lifetime into the past, and the delay is then ignored.
    // A delay puts it into the future, and nothing is born until the clock gets there.
    m_Start = m_Clock + (prewarm ? -lifetime.y : delay);
}

void ParticleSystem::OnLateUpdate() {
    const double before = m_Clock;
    m_Clock += Time::Delta();
    // Comes before the check for playing, so that particles still die after the emission has
    // ended.
    std::erase_if(m_Particles, [&](const Particle& p) { return m_Clock - p.birth >= p.lifetime; });
    if (!m_Playing) return;

    // An effect is often placed after it is switched on, so only now is its place known.
    if (m_Fresh) m_LastPosition = GetTransform().Position();
    // The first time, all since the start is due. With a longest life of 2, prewarming and a step
    // of 0.1, that is 0 to 2.1; counting from the previous clock would give only 2 to 2.1.
    Emit(m_Fresh ? 0 : before - m_Start, m_Clock - m_Start);
    m_Fresh = false;
    m_LastPosition = GetTransform().Position();
}

// Both times count from the start of the emission and may be negative during a delay.
void ParticleSystem::Emit(double from, double to) {
    const double period = std::max(duration, kShortestDuration);
    const double end = looping ? to : std::min(to, period);
    const Vec3 moved = GetTransform().Position() - m_LastPosition;
    const auto every = [&](double interval, int count) {
        // Takes in `from` but not `end`, so a birth on the border of two updates happens once. At
        // a rate of 4, from 0.3 to 0.8, n is 2 and 3, born at 0.5 and 0.75. If no time has passed,
        // the loop does not run and nothing is divided by zero.
        for (double n = std::ceil(std::max(from, 0.0) / interval); n * interval < end; ++n) {
            // Born where the node was at that moment, which leaves no gaps at any speed.
            const auto earliness = static_cast<float>((to - n * interval) / (to - from));
            for (int i = 0; i < count; ++i) Spawn(m_Start + n * interval, moved * earliness);
        }
    };
    // Without looping the end is at most one period, which leaves just the burst at 0.
    if (burst > 0) every(period, burst);
    if (rate > 0) every(1.0 / rate, 1);
    if (!looping && to >= period) m_Playing = false;
}

Vec3 ParticleSystem::DrawDirection() {
    const Vec3 axis = Normalized(direction);
    if (planar) return AroundAxis(m_Random.Range(-spread, spread), kForward) * axis;
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap of a
    // sphere; otherwise they would crowd around the axis. A spread of 180 gives -1 to 1, the whole
    // sphere.
    const float cosine = m_Random.Range(std::cos(Radians(spread)), 1);
    const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
    const float turn = m_Random.Range(0, 2 * kPi);
    // The cross product with up would vanish for an axis along it, so a steep axis uses right
    // instead.
    const Vec3 side = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
    return axis * cosine + (side * std::cos(turn) + glm::cross(axis, side) * std::sin(turn)) * sine;
}

// `lag` is how far the node has moved since the moment of birth.
void ParticleSystem::Spawn(double birth, Vec3 lag) {
    const auto draw = [&](Vec2 range) { return m_Random.Range(range.x, range.y); };
    const Vec2 centred(-0.5f, 0.5f);
    const Vec3 heading = DrawDirection();
    Particle particle{
        .birth = birth,
        .lifetime = draw(lifetime),
        .origin = box * Vec3{draw(centred), draw(centred), draw(centred)},
        .velocity = heading * draw(speed),
        .gravity = gravity,
        .size = draw(size),
        .angle = draw(angle),
        .spin = draw(spin),
        .phase = m_Random.NextFloat(),
        .color = colors.empty() ? kWhite : colors[m_Random.Next(static_cast<int>(colors.size()))]};
    // Fixed in the world at birth. The 1 lets the matrix move the origin; the 0 lets it only turn
    // and scale the velocity and gravity.
    if (leftBehind) {
        const Mat4& toWorld = GetTransform().Matrix();
        particle.origin = Vec3(toWorld * Vec4(particle.origin, 1)) - lag;
        particle.velocity = toWorld * Vec4(particle.velocity, 0);
        particle.gravity = toWorld * Vec4(particle.gravity, 0);
    }
    // Prewarming or a long frame can yield particles that are already over.
    if (m_Clock - birth < particle.lifetime) m_Particles.push_back(particle);
}

std::array<FlatVertex, 4> ParticleSystem::QuadOf(const Particle& particle, const View& view,
                                                 const Mat4& toWorld, float scale) const {
    const auto age = static_cast<float>(m_Clock - particle.birth);
    const float life = Clamp01(age / particle.lifetime);

    // The closed form of motion under gravity and a drag in proportion to speed.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    // The distance per unit of gravity. At age 1 it is 0.5 without drag and about 0.37 with a drag
    // of 1.
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
    const Vec3 place = particle.origin + particle.velocity * coasted + particle.gravity * fallen;
    // The phase shifts each wave and sets its pace between 0.6 and 1.6 times the given one, so
    // particles don't swing in step.
    const auto wave = [&](float perSecond) {
        return std::sin(2 * kPi * (particle.phase * 7 + age * perSecond * (0.6f + particle.phase)));
    };
    Vec3 center = toWorld * Vec4(place, 1);
    // The sway grows over the first second, so a particle starts where it was born.
    if (sway != 0) center += view.right * (wave(kSwaysPerSecond) * sway * scale * Clamp01(age));

    float turn = Radians(particle.angle + particle.spin * age);
    if (streak) {
        // The rate of change of the place above. Streaks take their turn from it, and `angle` and
        // `spin` have no effect.
        const Vec3 velocity = particle.velocity * (1 - drag * coasted) + particle.gravity * coasted;
        const Vec3 motion = toWorld * Vec4(velocity, 0);
        turn = std::atan2(-glm::dot(motion, view.right), glm::dot(motion, view.up));
    }
    // At half its life a particle has made three quarters of the change: an `endSize` of 3 gives
    // 2.5 there.
    const float width = particle.size * scale * Lerp(1.0f, endSize, life * (2 - life));
    center -= view.SightOf(center) * (width / 2);  // Or the ground would cut a puff in two.
    const float flip = tumble > 0 ? wave(tumble) : 1;
    const Vec3 right = view.right * std::cos(turn) + view.up * std::sin(turn);
    const Vec3 up = view.up * std::cos(turn) - view.right * std::sin(turn);

    // Paper is darker the farther it is turned away.
    const float lit = 0.7f + 0.3f * std::abs(flip);
    // The weaker fade wins where the two overlap, and a fade of 0 is left out instead of divided
    // by.
    const float shown = std::min(fadeIn > 0 ? Clamp01(life / fadeIn) : 1,
                                 fadeOut > 0 ? Clamp01((1 - life) / fadeOut) : 1);
    const Color color = particle.color * Lerp(kWhite, endColor, life) * Color{lit, lit, lit, shown};
    static constexpr SpriteShape kPlain{.size = {1, 1}, .trimmed = {{0, 0}, {1, 1}}};
    return SpriteQuad(sprite ? *sprite : kPlain, center, right * width,
                      up * (width * aspect * flip), color);
}

void ParticleSystem::Draw(DrawList& list) {
    const Mat4& matrix = GetTransform().Matrix();
    // Particles left behind are in the world already. Their size still follows the node's present
    // scale, taken from its X axis.
    const Mat4 toWorld = leftBehind ? Mat4(1) : matrix;
    const float scale = glm::length(Vec3(matrix[0]));
    std::vector<FlatVertex>& quads = list.Scratch();
    for (const Particle& particle : m_Particles) {
        const auto quad = QuadOf(particle, list.view, toWorld, scale);
        quads.insert(quads.end(), quad.begin(), quad.end());
    }
    list.AddWorldQuads({.texture = sprite ? sprite->texture.get() : nullptr, .additive = additive},
                       quads);
}

}  // namespace engine
