/*
 * Starts the framework from a component in the scene, and keeps a reference to that component for
 * callers that have no node at hand.
 */
#include "game/flow/director.h"

#include "engine/base/describe.h"
#include "engine/base/statics.h"
#include "engine/scene/scene.h"
#include "framework/core/mod.h"

namespace Bastrel {

ENGINE_TYPE(Director, engine::Component, RequestUpdateResources);

bool& Director::EnableRiskPerception = engine::GameStatic<bool>(false);

Director* Director::Ins() {
    static auto& _director = engine::GameStatic<engine::Ref<Director>>();
    // The search is repeated while the reference is empty, so a director that is loaded later is
    // still found.
    if (!_director) _director = engine::Scene::FindFirst<Director>();
    return _director;
}

void Director::OnStart() { Mod::Init(); }

}  // namespace Bastrel
