#pragma once

#include "game/legacy/pages/offers/video_page.h"

/// Gives a ticket for the endless mode, for diamonds or a video.
class UIGetTicket final : public VideoPage {
public:
    UIGetTicket();

    void OnLoad(engine::Node& go) override;
    void Refresh() override { RefreshAD(); }

private:
    void GetReward();
    void OnDiamondBtn();
    void OnCloseBtn() { Close(); }

    engine::Ref<engine::Button> m_CloseBtn, m_DiamondBtn;
    engine::Ref<engine::Text> m_DiamondText;
    int consumeDiamondNum = 0;
};
