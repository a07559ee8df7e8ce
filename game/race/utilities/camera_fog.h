#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"

/// Lays a fog over the finished picture of the camera on its node.
class CameraFog final : public engine::Component {
public:
    static constexpr const char* cfg_DefaultMPath = "Res/Materials/CameraFog";
    static void Describe(engine::TypeBuilder<CameraFog>& type);

    void ChangeColor(engine::Color color);

    std::shared_ptr<engine::Material> m;  ///< A copy of the default one, unless it is given.
    engine::Ref<engine::Camera> mainCamera;
    engine::Color newColor;
    float distance = 0;  ///< From here on there is only fog.

private:
    void OnStart() override;
};
