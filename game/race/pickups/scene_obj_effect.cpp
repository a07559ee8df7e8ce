/*
 * Shows an effect at a given place and switches its node off when the time has run out.
 */
#include "game/race/pickups/scene_obj_effect.h"

#include "engine/base/describe.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"

using namespace engine;

ENGINE_TYPE(SceneObjEffect, Component);

void SceneObjEffect::Play(Vec3 position, float seconds) {
    // Switching off and on restarts an effect that is still active.
    GetNode().SetActive(false);
    GetTransform().SetPosition(position);
    GetNode().SetActive(true);
    m_fDelayTime = seconds;
}

void SceneObjEffect::OnUpdate() {
    if (IsFree()) return;
    m_fDelayTime -= Time::Delta();
    if (IsFree()) GetNode().SetActive(false);
}
