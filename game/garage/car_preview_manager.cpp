/*
 * Shows one car model at a time and turns it. ShowCarPreview clears the old model and asks for the
 * new one, Show builds it when the asset arrives, and OnUpdate turns it and switches its lamps
 * while m_Spinning is set. Init must come first, since it sets the node that models are attached
 * to.
 */
#include "game/garage/car_preview_manager.h"

#include "engine/assets/template.h"
#include "engine/base/describe.h"
#include "framework/core/log.h"
#include "framework/resource/resource_mod.h"
#include "game/data/assets/asset_utility.h"

using Bastrel::AssetPtr;
using Bastrel::Mod;

namespace {

// A full turn takes 720 frames, so the speed follows the frame rate.
constexpr float kDegreesPerFrame = 0.5f;

// The order matters: OnUpdate takes the first two as one end of the car and the last two as the
// other.
constexpr std::string_view carLightPath[] = {
    "Effect/Effect_Car_dengguang01/effect/Car_glow01_1",
    "Effect/Effect_Car_dengguang01/effect/Car_glow01_2",
    "Effect/Effect_Car_dengguang02/effect/Car_glow02_1",
    "Effect/Effect_Car_dengguang02/effect/Car_glow02_2",
};

// The old car is already gone by now, so the stage stays empty after a failure.
void ReportFailure(const std::string& assetName, const std::string& message, const std::any&) {
    Bastrel::Log::Error("Can not load Load Car  from '{0}' with error message '{1}", assetName,
                        message);
}

}  // namespace

ENGINE_TYPE(CarPreviewManager, engine::Component);

void CarPreviewManager::Init(engine::Node& root, int level) {
    m_PreviwRoot = root;
    m_Spinning = false;
    ShowCarPreview(level);
}

void CarPreviewManager::ShowCarPreview(int level) {
    m_Spinning = false;
    if (m_Car) m_Car->Destroy();
    ReleaseAsset();

    // If car 7 is asked for while car 5 still loads, m_LastRequest has moved past the number held
    // by car 5's callback, and that asset is unloaded instead of shown.
    const auto show = [this, request = ++m_LastRequest](const std::string&, const AssetPtr& asset,
                                                        float, const std::any&) {
        if (request == m_LastRequest)
            Show(asset);
        else
            Mod::Resource->UnloadAsset(asset);
    };
    // The zeros are fixed, not padding: level 5 gives Car_005 and level 12 gives Car_0012.
    Mod::Resource->LoadAsset(AssetUtility::GetCarModelAsset(engine::Format("Car_00{0}", level)),
                             {.Success = {this, show}, .Failure = &ReportFailure});
}

void CarPreviewManager::Show(const AssetPtr& asset) {
    m_CarAssetCache = asset;
    m_Car = dynamic_cast<const engine::Template&>(*asset).Instantiate(m_PreviwRoot);
    m_Car->transform.SetLocalEuler({90, 0, 0});

    carLightEffects.clear();
    for (const std::string_view path : carLightPath)
        if (const engine::Node* lamp = m_Car->Find(path))
            carLightEffects.emplace_back(lamp->Require<engine::ParticleSystem>());
    // A model that lacks one lamp gets none, because OnUpdate reads fixed places in the list.
    if (carLightEffects.size() != std::size(carLightPath)) carLightEffects.clear();
    m_Spinning = true;
}

void CarPreviewManager::OnUpdate() {
    if (!m_Spinning || !m_Car || !m_Car->IsActive()) return;
    m_Car->transform.Rotate({0, kDegreesPerFrame, 0});
    if (carLightEffects.empty()) return;

    const auto depthOf = [this](int i) { return carLightEffects[i]->GetTransform().Position().z; };
    // The smaller depth is nearer the player. With depths 1 and 3 this is true, so lamps 0 and 1
    // are lit and 2 and 3 go out.
    const bool facesPlayer = depthOf(1) < depthOf(3);
    for (size_t i = 0; i < carLightEffects.size(); ++i) {
        engine::ParticleSystem& lamp = *carLightEffects[i];
        const bool lit = (i < 2) == facesPlayer;
        if (lit == lamp.IsPlaying()) continue;
        if (lit)
            lamp.Play();
        else
            lamp.Stop();
    }
}

void CarPreviewManager::OnDestroy() {
    ReleaseAsset();
    Instance = nullptr;
}

void CarPreviewManager::ReleaseAsset() {
    // The module is tested because OnDestroy may run when it is already gone.
    if (m_CarAssetCache && Mod::Resource) Mod::Resource->UnloadAsset(m_CarAssetCache);
    m_CarAssetCache = nullptr;
}
