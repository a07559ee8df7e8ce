#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/text.h"
#include "game/garage/forms/rewards/reward_form.h"
#include "game/garage/merge_master.h"

/// Interrupts a quick buy to offer a better car at the same price in gold, for diamonds or a video.
/// Declining completes the purchase. The user data is a FreeUpdateInfo.
class FreeUpgradeCarForm final : public RewardForm {
public:
    static void Describe(engine::TypeBuilder<FreeUpgradeCarForm>& type);

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData) override;

    void BuyOnClickHandler();
    void FreeOnClickHandler();
    void CloseOnClickHandler();
    void GetReward(bool ifFree);

    engine::Ref<engine::Text> m_TexUpgrade, m_TexUpgradeInfo, m_TexNameFrom, m_TexLevelFrom,
        m_TexNameTo, m_TexLevelTo, m_TexGet, m_TexGetDouble;
    engine::Ref<engine::Image> m_ImgLevelFrom, m_ImgLevelTo;
    engine::Ref<engine::Node> m_BtnBuy, m_BtnFree, m_BtnFreeDis, m_BtnClose;
    FreeUpdateInfo ud;
};
