#include "game/flow/director.h"

#include "engine/base/describe.h"
#include "engine/base/statics.h"
#include "engine/scene/scene.h"
#include "framework/core/mod.h"

namespace Bastrel {

ENGINE_TYPE(Director, engine::Component, RequestUpdateResources);

bool& Director::EnableRiskPerception = engine::GameStatic<bool>(false);

Director* Director::Ins() {
    static auto& director = engine::GameStatic<engine::Ref<Director>>();
    if (!director) director = engine::Scene::FindFirst<Director>();
    return director;
}

void Director::OnStart() { Mod::Init(); }

}  // namespace Bastrel
