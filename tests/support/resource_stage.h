#pragma once

#include "framework/resource/resource_events.h"
#include "framework/resource/resource_mod.h"
#include "framework/resource/scene_mod.h"
#include "tests/support/built_content.h"
#include "tests/support/framework_stage.h"

/// Copies of every event of one type that was delivered while this lived.
template <class Event>
struct Heard : engine::Object, std::vector<Event> {
    Heard() { Bastrel::Mod::Event->Subscribe(this, &Heard::OnEvent); }
    void OnEvent(const Event& event) { this->push_back(event); }
};

/// The core modules with the resource and scene modules, over a folder of built assets.
class ResourceStage : public FrameworkStage {
public:
    using FrameworkStage::FrameworkStage;

    /// Initialises the modules and runs the bundle check. Nothing when that never completes.
    std::optional<Bastrel::BundleCheckComplete> Check(std::string variant = "english") {
        Bastrel::Mod::Init();
        const Heard<Bastrel::BundleCheckCompleteEventArgs> complete;
        resources.Variant = std::move(variant);
        resources.BundleCheck();
        if (!WaitUntil([&] { return !complete.empty(); }, 1)) return std::nullopt;
        return complete.front();
    }

    /// "name=uses " for each pooled asset and bundle that is in use.
    std::string Uses() const {
        std::string uses;
        for (const auto* pool : {resources.AssetPool.Get(), resources.BundlePool.Get()})
            for (const auto& entry : pool->ObjectInfos())
                if (entry.UseCount != 0)
                    uses += entry.Name + "=" + std::to_string(entry.UseCount) + " ";
        return uses;
    }

    Bastrel::ResourceMod& resources = modules.Add<Bastrel::ResourceMod>();
    Bastrel::SceneMod& scenes = modules.Add<Bastrel::SceneMod>();
};
