#pragma once

#include "framework/core/core_mod.h"
#include "framework/core/event/event_mod.h"
#include "framework/core/fsm/fsm_mod.h"
#include "framework/core/pool/object_pool_mod.h"
#include "framework/core/setting_mod.h"
#include "tests/support/stage.h"

/// A stage with the core modules ticking and every log level shown. Add the other modules that a
/// test needs to `modules`, then call Mod::Init.
class FrameworkStage : public Stage {
public:
    explicit FrameworkStage(
        std::string assetDir = engine::DefaultAssetDir(),
        std::unique_ptr<engine::AudioDevice> audio = std::make_unique<engine::AudioDevice>())
        : Stage(std::move(assetDir), 60, std::move(audio)) {
        using namespace Bastrel;
        modules.Add<CoreMod>().SetLogLevel(LogLevel::Info);
        modules.Add<ReferenceMod>();
        modules.Add<SettingMod>();
        modules.Add<EventMod>();
        modules.Add<ObjectPoolMod>();
        modules.Add<FsmMod>();
    }

    engine::Scene& launch = engine::Scene::Create("Launch");
    engine::Node& modules = engine::Node::Create("Framework");
};
