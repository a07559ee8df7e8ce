#pragma once

#include "engine/gui/gui.h"
#include "engine/scene/component.h"
#include "game/legacy/pages/utility/frame_rate_meter.h"

/// Draws the frame rate in large letters over everything.
class FPS final : public engine::Component {
    void OnStart() override;
    void OnUpdate() override;
    void OnGui(engine::Gui& gui);

    FrameRateMeter m_Meter;
    std::string m_FPS;
};
