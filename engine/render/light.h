#pragma once

#include "engine/base/color.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Camera;

/// A sun that shines along its node's forward axis, with the light of the sky around it. A camera
/// is lit by the last enabled light that shares a layer with it or, without any, from above its
/// left shoulder.
class Light final : public Component {
public:
    /// At this intensity, faces turned up show as they are painted.
    static constexpr float kDaylight = 1.3f;
    static constexpr Color kAmbient{0.62f, 0.62f, 0.68f};

    static void Describe(TypeBuilder<Light>& type);

    static Lighting LightingFor(const Camera& camera);

    Color color;
    Color ambient = kAmbient;
    float intensity = kDaylight;  ///< Of sun and sky alike.
    LayerMask layers;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
