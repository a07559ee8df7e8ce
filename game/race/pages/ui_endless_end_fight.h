#pragma once

#include "engine/base/decimal.h"
#include "game/race/pages/toolkit/ui_page.h"
#include "game/race/pages/toolkit/video_offer.h"

/// The result of an endless run. It takes a ticket, pays what was picked up, or twice that for a
/// video, and leaves UIGameMain behind.
class UIEndlessEndFight final : public UIPage {
public:
    UIEndlessEndFight();

    void OnLoad(engine::Node& go) override;
    void Active() override;
    void Refresh() override { RefreshData(); }

private:
    void RefreshData();
    void RefreshAD();
    bool HasEarnings() const { return coin > 0 || diamond > 0; }
    void OnRewardBtn() { Pay(1); }
    void OnVideoBtn();
    void Pay(int times);
    void CloseView();

    engine::Ref<engine::Text> m_TitleText, m_LengthText, m_YouGetText, m_DiamondNumsText,
        m_GoldNumsText, m_RewardBtnText, m_DoubleBtnText, m_GetNewCarText;
    engine::Ref<engine::Node> m_historyIconTrans;  ///< The badge of a new record.
    engine::Ref<engine::Button> m_GetButton, m_VideoButton, m_OkButton;
    engine::Decimal coin;
    int diamond = 0;
    VideoOffer m_Video;
};
