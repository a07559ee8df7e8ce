#pragma once

#include <vector>

#include "engine/render/renderers/particle_system.h"
#include "engine/scene/node.h"

/// Starts, stops and copies the particle systems that were active in an effect when it was wrapped.
class EffectBase {
public:
    explicit EffectBase(engine::Node& go) : obj(go) {
        for (auto* system : go.GetAllInChildren<engine::ParticleSystem>())
            AllParInChildren.emplace_back(system);
    }

    engine::Node* EffectObject() const { return obj; }
    int MaxN() const { return static_cast<int>(AllParInChildren.size()); }

    /// Switches the effect on or, if it is on, plays it again.
    void Active() const {
        if (!obj->IsActiveSelf()) return obj->SetActive(true);
        for (const auto& system : AllParInChildren) system->Play();
    }

    void Disable() const {
        for (const auto& system : AllParInChildren) {
            system->Clear();
            system->Stop();
        }
    }

    EffectBase Clone() const { return EffectBase(obj->Instantiate()); }

private:
    engine::Ref<engine::Node> obj;
    std::vector<engine::Ref<engine::ParticleSystem>> AllParInChildren;
};
