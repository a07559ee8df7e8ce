#pragma once

#include "engine/base/color.h"
#include "engine/base/statics.h"
#include "engine/scene/component.h"

namespace engine {

/// The fog of the whole world. It thickens linearly with the depth in front of a camera.
struct Fog {
    static inline bool& enabled = GameStatic<bool>(false);
    static inline Color& color = GameStatic<Color>(Color::Hex(0x808080));
    static inline float& start = GameStatic<float>(0.0f);
    static inline float& end = GameStatic<float>(300.0f);
};

/// The fog that a scene comes with: on, with these values, for as long as this runs.
class FogSetter final : public Component {
public:
    static void Describe(TypeBuilder<FogSetter>& type);

    Color color;
    float start = 0;
    float end = 300;

private:
    void OnEnable() override;
    void OnDisable() override { Fog::enabled = false; }
};

}  // namespace engine
