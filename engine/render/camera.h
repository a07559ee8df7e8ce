#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Material;
class Texture;

enum class ClearMode {
    Sky,    ///< Starts from the background colour.
    Depth,  ///< Draws over what the cameras before it drew.
};

/// Looks along its node's forward axis and fills the screen; the node's scale does not matter.
/// A screen point is x and y in pixels from the bottom left, and the depth in front of the camera.
class Camera final : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first running camera whose node is tagged "MainCamera"; null when there is none.
    static Camera* Main();

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;

    /// From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 ScreenToViewport(Vec2 point) const { return point / PixelSize(); }

    /// Starts on the near plane.
    Ray ScreenRay(Vec2 point) const;

    /// Half the width and height of what it sees at that depth.
    Vec2 HalfExtentAt(float distance) const;

    Vec2 PixelSize() const;
    Mat4 WorldToView() const;
    Mat4 Projection() const;

    bool orthographic = false;   ///< Such a camera shows interfaces, and ignores the fog.
    float orthographicSize = 5;  ///< Half the height of what it sees.
    float fieldOfView = 60;      ///< From the bottom to the top.
    float nearClip = 0.3f;
    float farClip = 1000;

    float depth = 0;  ///< Cameras draw in rising order of this.
    LayerMask layers;
    ClearMode clearMode = ClearMode::Sky;
    Color backgroundColor = Color::Hex(0x2c3684);

    /// Factors on the background and the fog colour at the top and the bottom of the screen. They
    /// make a gradient of any sky colour, and what is fogged fades into it.
    Vec3 skyTop{1}, skyBottom{1};

    /// Whether the quality level may spend several samples on each pixel while this camera runs.
    bool multisampling = true;

    std::shared_ptr<Texture> targetTexture;    ///< Drawn into instead of the screen.
    std::shared_ptr<Material> screenMaterial;  ///< The picture is copied through its screen shader.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
