#pragma once

#include "game/legacy/pages/offers/video_page.h"

/// The diamonds for the player's newest car: to take, or for a video, as that car's row says.
class UIUnLockCarReward final : public VideoPage {
public:
    UIUnLockCarReward();

    void OnLoad(engine::Node& go) override;
    void Refresh() override;

private:
    void Take();

    engine::Ref<engine::Text> m_DiamondTxt;
    engine::Ref<engine::Button> m_GetButton, m_CloseBtn;
    int diamond = 0;
};
