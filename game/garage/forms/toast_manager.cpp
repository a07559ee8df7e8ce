/*
 * Shows a short message by loading the toast template for every call and building a copy under the
 * ToastParent node. CreatToast starts the load, Show runs when it succeeds, and InitToast sizes
 * the toast and sets its timer. When that ends, the callback from Show gives the asset back and
 * drops the handler from m_toastList, then the node is destroyed.
 */
#include "game/garage/forms/toast_manager.h"

#include "engine/assets/template.h"
#include "engine/base/describe.h"
#include "framework/core/log.h"
#include "framework/resource/resource_mod.h"
#include "game/data/assets/asset_utility.h"

using Bastrel::AssetPtr;
using Bastrel::Log;
using Bastrel::Mod;

namespace {

constexpr float kSecondsShown = 1;
constexpr float kAboveMiddle = 400;
constexpr int kHeight = 70;
constexpr int kHeightPerLine = 20;
constexpr int kMargins = 50;

void ReportFailure(const std::string& assetName, const std::string& message, const std::any&) {
    Log::Error("Can not load resource from '{0}' with error message '{1}'.", assetName, message);
}

}  // namespace

ENGINE_TYPE(ToastHandler, engine::Component, image, text);
ENGINE_TYPE(ToastManager, engine::Component);

// The text's own rectangle sets the widest line, so it must be at least one unit wide. With 400
// units of room, a text of 900 gives 900 / 400 = 2 extra lines, hence a background of 450 by 110.
void ToastHandler::InitToast(const std::string& message, std::function<void()> done) {
    text->text = message;
    const int width = static_cast<int>(text->PreferredWidth());
    const int room = static_cast<int>(text->GetRect().Size().x);
    const int extraLines = width > room ? width / room : 0;
    image->GetRect().SetSize(
        {std::min(width, room) + kMargins, kHeight + extraLines * kHeightPerLine});
    CallLater(kSecondsShown, [this, done = std::move(done)] {
        done();
        GetNode().Destroy();
    });
}

void ToastManager::CreatToast(const std::string& text) {
    // The message is captured by copy, because the load may finish after the caller's string has
    // gone.
    const auto show = [this, text](const std::string& assetName, const AssetPtr& asset, float,
                                   const std::any&) { Show(assetName, asset, text); };
    Mod::Resource->LoadAsset(AssetUtility::GetUIFormAsset("ToastForm"),
                             {.Success = {this, show}, .Failure = &ReportFailure});
}

void ToastManager::Show(const std::string& assetName, const AssetPtr& asset,
                        const std::string& text) {
    const auto* stored = dynamic_cast<const engine::Template*>(asset.get());
    if (!stored) return Log::Error("Can not load resource from '{0}'.", assetName);
    engine::Node* parent = engine::Scene::FindNode(ToastParent);
    // The load has already succeeded here, so the asset is handed back.
    if (!parent) return Mod::Resource->UnloadAsset(asset);  // A race has hidden the interface.

    engine::Node& toast = stored->Instantiate(parent);
    toast.transform.SetLocalPosition({0, kAboveMiddle, 0});
    auto* handler = &toast.Require<ToastHandler>();
    m_toastList.emplace(m_toastList.begin(), handler);
    handler->InitToast(text, [this, asset, handler] {
        Mod::Resource->UnloadAsset(asset);
        std::erase(m_toastList, handler);
    });
}
