#pragma once

#include "engine/canvas/controls/slider.h"
#include "game/data/game_define.h"
#include "game/legacy/pages/offers/video_page.h"

/// Shows how long the race record's speed-up lasts, and adds to it for diamonds or a video.
class UISpeed final : public VideoPage {
public:
    UISpeed();

    void OnLoad(engine::Node& go) override;
    void Refresh() override;
    void Hide() override;

private:
    void RefreshTime();
    void UpdateTime();
    void UpdateReward();
    void OnDiamondClick();
    void OnCloseClick() { Close(); }

    engine::Ref<engine::Button> m_CloseBtn, m_DiamondBtn;
    engine::Ref<engine::Text> m_DiamondText, m_TimeText;
    engine::Ref<engine::Slider> m_Slider;
    int m_BuySpeedDiamond = GameDefine::BuySpeedDiamond;
    float m_CurSpeedTime = GameDefine::SpeedUpTime * 12;  ///< The seconds that fill the slider.
};
