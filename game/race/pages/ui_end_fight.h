#pragma once

#include "engine/base/decimal.h"
#include "game/race/pages/toolkit/ui_page.h"
#include "game/race/pages/toolkit/video_offer.h"

/// The result of a level race, and the way back to the garage. The page data is a bool: whether the
/// race was won. A win raises the map level as the page shows, and pays the road's diamonds, or a
/// multiple of them for a video, on a button.
class UIEndFight final : public UIPage {
public:
    UIEndFight();

    void OnLoad(engine::Node& go) override;
    void Active() override;
    void Refresh() override;
    void Hide() override;

private:
    void ShowOutcome();
    void RecordOutcome() const;
    void RefreshAD();
    void InteractableButton(bool isInter);
    void OnBackClick();
    void OnVideoBtnClick();
    void RewardResut(bool isSuccess);
    void Pay(int times);
    void MoneyEffectPlayComplete() { CloseBeForFun(); }
    void CloseBeForFun();

    bool win = false;
    bool m_Paid = false;
    engine::Ref<engine::Text> m_TitleText, m_LevelText, m_MoneyText, m_RewardText, m_DoubleText;
    engine::Ref<engine::Button> m_BackBtn, m_VideoBtn;
    engine::Ref<engine::Image> m_RewardImg;
    engine::Ref<engine::Node> m_CrashPicture;
    engine::Ref<engine::Image> m_CrashedCar;
    engine::Decimal curMoney;  ///< The diamonds of the road just driven.
    VideoOffer m_Video;
};
