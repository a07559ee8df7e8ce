#include "game/garage/forms/rewards/off_line_reward_form.h"

#include "engine/base/describe.h"
#include "game/data/events/event_manager.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/tables/number_utility.h"
#include "game/garage/economy_manager.h"
#include "game/garage/forms/form_texts.h"
#include "game/garage/merge_master.h"

ENGINE_TYPE(OffLineRewardForm, DoubledRewardForm, m_TexTitle, m_TexInfo, m_TexCount, m_TexGet,
            m_TexGetDouble);

void OffLineRewardForm::OnInit(const std::any& userData) {
    DoubledRewardForm::OnInit(userData);
    m_TexTitle->text = Localized(FormText::Offline);
    m_TexInfo->text = Localized(FormText::OfflineInfo);
    m_TexGet->text = Localized(FormText::Claim);
    m_TexGetDouble->text = Localized(FormText::ClaimDouble);
}

void OffLineRewardForm::OnOpen(const std::any& userData) {
    DoubledRewardForm::OnOpen(userData);
    EventManager::Add(EventEnum::RefreshLineReward, this, &OffLineRewardForm::ShowReward);
    const auto* gold = std::any_cast<engine::BigInteger>(&userData);
    // The offer may have grown while the form was on its way.
    const auto offered = EconomyManager::Instacne().OfferedOffLineReward();
    m_PaysTheOffer = offered.has_value();
    ShowReward(offered.value_or(gold ? *gold : m_Count));
}

void OffLineRewardForm::ShowReward(const engine::BigInteger& gold) {
    m_Count = gold;
    m_TexCount->text = NumberUtility::BigIntegerFormat(m_Count);
}

void OffLineRewardForm::OnClose(const std::any& userData) {
    EventManager::Remove(EventEnum::RefreshLineReward, this, &OffLineRewardForm::ShowReward);
    DoubledRewardForm::OnClose(userData);
    if (MergeMaster::instance) MergeMaster::instance->PlayGoldAnim();
}

void OffLineRewardForm::GetReward(bool ifdouble) {
    // Taken in the same frame as the gold is stored, so that a crash cannot have this absence paid
    // again, nor lose it; and taken once, whichever of two forms on screen the player taps.
    const auto offered = EconomyManager::Instacne().TakeOffLineReward();
    if (m_PaysTheOffer && !offered) return;
    m_Count = offered.value_or(m_Count) * (ifdouble ? 2 : 1);
    PlayerAssetsDataModule::Get().AddGold(m_Count);
}
