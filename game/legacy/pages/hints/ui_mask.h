#pragma once

#include "game/race/pages/toolkit/ui_page.h"

/// Covers every other page with a spinner while something is awaited.
class UIMask final : public UIPage {
public:
    UIMask();

    void OnLoad(engine::Node& go) override;
    void Active() override;
    void Hide() override;

    /// Empty until the first show.
    static engine::Ref<UIMask>& inst;

private:
    void Turn();

    engine::Ref<engine::Image> m_LoadImg;
    engine::Vec3 pos{0, 0, -10};  ///< Degrees for each tick.
};
