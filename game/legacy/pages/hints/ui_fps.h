#pragma once

#include "game/legacy/pages/utility/frame_rate_meter.h"
#include "game/race/pages/toolkit/ui_page.h"

/// A label with the frame rate.
class UIFps final : public UIPage {
public:
    UIFps();

    void OnLoad(engine::Node& go) override;

    /// Whoever shows the page calls this once a frame.
    void OnUpdate(float elapsed);

    /// Empty until the first show.
    static engine::Ref<UIFps>& Instance;

private:
    FrameRateMeter m_Meter;
    engine::Ref<engine::Text> label;
};
