/*
 * Empties the ribbons when an orbit begins and, after it ends, keeps the node for five seconds
 * while the marks fade.
 */
#include "game/legacy/car/drift_trail.h"

#include "engine/base/describe.h"
#include "engine/scene/node.h"

namespace GameElement {

ENGINE_TYPE(DriftTrail, engine::Component, trails);

void DriftTrail::BeginTrail() {
    for (const auto& trail : trails) trail->Clear();
}

void DriftTrail::EndTrail() {
    constexpr float kFadeSeconds = 5;
    CallLater(kFadeSeconds, [this] { GetNode().Destroy(); });
}

}  // namespace GameElement
