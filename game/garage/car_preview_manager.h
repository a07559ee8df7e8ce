#pragma once

#include "engine/base/statics.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/node.h"
#include "framework/resource/loading/load_callbacks.h"

/// The chosen car, turning on the garage's stage with the lamps lit that face the player.
class CarPreviewManager final : public engine::Component {
public:
    static inline auto& Instance = engine::GameStatic<engine::Ref<CarPreviewManager>>();

    /// The roof of a car points along the Z axis of `root`.
    void Init(engine::Node& root, int level);

    /// The model appears once it has loaded, unless another was asked for meanwhile.
    void ShowCarPreview(int level);

private:
    void OnCreate() override { Instance = this; }
    void OnUpdate() override;
    void OnDestroy() override;

    void Show(const Bastrel::AssetPtr& asset);
    void ReleaseAsset();

    /// Two headlights and two tail lights, or none.
    std::vector<engine::Ref<engine::ParticleSystem>> carLightEffects;
    Bastrel::AssetPtr m_CarAssetCache;
    engine::Ref<engine::Node> m_PreviwRoot;
    engine::Ref<engine::Node> m_Car;
    bool m_Spinning = false;
    int m_LastRequest = 0;
};
