/*
 * Hands the camera on its node a screen material that carries the fog's colour and distance.
 */
#include "game/race/utilities/camera_fog.h"

#include "engine/assets/resources.h"
#include "engine/base/describe.h"
#include "engine/scene/node.h"

using namespace engine;

ENGINE_TYPE(CameraFog, Component, m, mainCamera, newColor, distance);

void CameraFog::OnStart() {
    // Copied because the numbers and colours written below would otherwise change the loaded
    // material.
    if (!m) m = Resources::Load<Material>(cfg_DefaultMPath)->Copy();
    ChangeColor(newColor);
    m->numbers["_ChangeDis"] = distance;
    GetNode().Require<Camera>().screenMaterial = m;
}

void CameraFog::ChangeColor(Color color) {
    newColor = color;
    if (m) m->colors["_Color"] = color;
}
