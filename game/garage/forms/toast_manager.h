#pragma once

#include <functional>

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/text.h"
#include "framework/core/component_singleton.h"
#include "framework/resource/loading/load_callbacks.h"

/// One toast: a line or two of text on a background that fits it.
class ToastHandler final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ToastHandler>& type);

    /// A second later it calls `done` and goes.
    void InitToast(const std::string& message, std::function<void()> done);

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
};

/// Shows short messages above every form: `ToastManager::Instacne().CreatToast(text)`. They do not
/// queue; a new one covers the older ones.
class ToastManager final : public ComponentSingleton<ToastManager> {
public:
    static constexpr std::string_view ToastParent = "Framework/UI/UI Group - Forth";

    void CreatToast(const std::string& text);

private:
    void Show(const std::string& assetName, const Bastrel::AssetPtr& asset,
              const std::string& text);

    std::vector<engine::Ref<ToastHandler>> m_toastList;  ///< The newest first.
};
