/*
 * Finds the light for a camera among the enabled ones, which OnEnable and OnDisable enter in and
 * take off the running list.
 */
#include "engine/render/light.h"

#include "engine/base/describe.h"
#include "engine/render/camera.h"
#include "engine/render/running.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr Vec3 kSunShare{0.48f, 0.48f, 0.41f};
constexpr Vec3 kOverLeftShoulder{-0.38f, 0.76f, -0.53f};

Vec3 Channels(Color color) { return {color.r, color.g, color.b}; }

}  // namespace

ENGINE_TYPE(Light, Component, color, ambient, intensity, layers);

void Light::OnEnable() { Running<Light>::Add(this); }
void Light::OnDisable() { Running<Light>::Remove(this); }

Lighting Light::LightingFor(const Camera& camera) {
    const Light* chosen = nullptr;
    for (const Light* light : Running<Light>::All()) {
        // The search goes on after a match, so a later light replaces an earlier one.
        if (light->layers.bits & camera.layers.bits) chosen = light;
    }
    if (!chosen)
        return {camera.GetTransform().Rotation() * kOverLeftShoulder, kSunShare,
                Channels(kAmbient)};

    // Colours are sRGB, in which brightness goes about as the root of the light.
    const float brightness = std::sqrt(std::max(0.0f, chosen->intensity) / kDaylight);
    // Negated to point towards the sun. An intensity of 0.325 is a quarter of kDaylight and gives
    // a brightness of 0.5.
    return {-chosen->GetTransform().Forward(), Channels(chosen->color) * kSunShare * brightness,
            Channels(chosen->ambient) * brightness};
}

}  // namespace engine
