/*
 * Shows what the player's current level pays, and hands it over when the player claims. OnOpen
 * copies the level's table row into m_gold and m_diamond, and GetReward, which the base class
 * calls on a claim, pays from those same fields, so the payment matches the amounts on screen or
 * is twice them.
 */
#include "game/garage/forms/rewards/level_upgrade_form.h"

#include "engine/base/describe.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/player_data_module.h"
#include "game/data/tables/number_utility.h"
#include "game/data/tables/rows.h"
#include "game/garage/forms/form_texts.h"
#include "game/garage/merge_master.h"

ENGINE_TYPE(LevelUpgradeForm, DoubledRewardForm, m_TexUpgrade, m_TexLevel, m_TexGet, m_TexGetCoin,
            m_TexGetDiamond, m_TexGetGetReward, m_TexGetDouble, m_reward1);

void LevelUpgradeForm::OnInit(const std::any& userData) {
    DoubledRewardForm::OnInit(userData);
    m_TexUpgrade->text = Localized(FormText::LevelUp);
    m_TexGet->text = Localized(FormText::LevelReward);
    m_TexGetGetReward->text = Localized(FormText::Claim);
    m_TexGetDouble->text = Localized(FormText::ClaimDouble);
}

void LevelUpgradeForm::OnOpen(const std::any& userData) {
    DoubledRewardForm::OnOpen(userData);
    const int level = PlayerDataModule::Get().LVL();
    // Records count from 0 and levels from 1: level 5 reads record 4. The table must therefore
    // keep its rows in level order without gaps.
    const Level_level& row = *TableOf<Level_level>().Records().at(level - 1);
    m_gold = engine::BigInteger::Parse(row.Gold_bonus);
    m_diamond = row.Diamond_bonus;

    m_TexLevel->text = std::to_string(level);
    m_reward1->SetActive(m_gold != 0);
    m_TexGetCoin->text = NumberUtility::BigIntegerFormat(m_gold);
    m_TexGetDiamond->text = std::to_string(m_diamond);
}

void LevelUpgradeForm::OnClose(const std::any& userData) {
    DoubledRewardForm::OnClose(userData);
    if (MergeMaster::instance) MergeMaster::instance->PlayDiamondAnim();
}

void LevelUpgradeForm::GetReward(bool ifdouble) {
    if (ifdouble) {
        // Doubles the fields themselves, so 500 gold and 5 diamonds become 1000 and 10. This
        // relies on one call per opening; OnOpen loads them afresh.
        m_gold *= 2;
        m_diamond *= 2;
    }
    PlayerAssetsDataModule::Get().AddGold(m_gold);
    PlayerAssetsDataModule::Get().AddDiamond(m_diamond);
}
