/*
 * Changes parts of a transform by reading the whole vector, altering components of the copy and
 * writing it back. It also has a 2D look-at, a repeat helper and random variation of a number.
 */
#include "game/legacy/pages/utility/plugin_extension.h"

#include "engine/base/random.h"

using namespace engine;

namespace PluginExtension {
namespace {

// The values index the components of a Vec3, so they must stay 0, 1 and 2 in this order.
enum Axis { kX, kY, kZ };

Vec3 With(Vec3 vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

void SetX(Transform& t, float value) { t.SetPosition(With(t.Position(), kX, value)); }
void SetY(Transform& t, float value) { t.SetPosition(With(t.Position(), kY, value)); }
void SetZ(Transform& t, float value) { t.SetPosition(With(t.Position(), kZ, value)); }

void SetLocalX(Transform& t, float value) {
    t.SetLocalPosition(With(t.LocalPosition(), kX, value));
}
void SetLocalY(Transform& t, float value) {
    t.SetLocalPosition(With(t.LocalPosition(), kY, value));
}
void SetLocalZ(Transform& t, float value) {
    t.SetLocalPosition(With(t.LocalPosition(), kZ, value));
}

void SetLocalScaleX(Transform& t, float value) { t.SetLocalScale(With(t.LocalScale(), kX, value)); }
void SetLocalScaleY(Transform& t, float value) { t.SetLocalScale(With(t.LocalScale(), kY, value)); }
void SetLocalScaleZ(Transform& t, float value) { t.SetLocalScale(With(t.LocalScale(), kZ, value)); }

void SetPosition2D(Transform& t, Vec2 target) { t.SetPosition({target, t.Position().z}); }

void MoveLocalXYZ(Transform& t, float dx, float dy, float dz) {
    t.SetLocalPosition(t.LocalPosition() + Vec3(dx, dy, dz));
}

void LookAt2D(Transform& t, Vec2 target, float angle) {
    const Vec2 way = target - Vec2(t.Position());
    // atan2 measures from the X axis, while up lies a quarter turn further on, hence the 90. With
    // angle 0, a target straight above gives 90 - 90 = 0 and one to the right gives -90. The X and
    // Y angles are reset to 0.
    t.SetEuler({0, 0, glm::degrees(std::atan2(way.y, way.x)) + angle - 90});
}

void LookAt2D(Transform& t, const Transform& target, float angle) {
    LookAt2D(t, Vec2(target.Position()), angle);
}

void Times(int count, const std::function<void()>& action) {
    for (int i = 0; i < count; ++i) action();
}

// Delta(10, 2) lies between 8 and 12.
float Delta(float number, float delta) { return number + Random::Shared().Range(-delta, delta); }

}  // namespace PluginExtension
