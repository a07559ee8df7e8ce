#pragma once

#include "engine/base/big_integer.h"
#include "engine/canvas/graphics/text.h"
#include "game/garage/forms/rewards/reward_form.h"

/// Pays the gold and diamonds of the level that the player has just reached.
class LevelUpgradeForm final : public DoubledRewardForm {
public:
    static void Describe(engine::TypeBuilder<LevelUpgradeForm>& type);

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData) override;
    void GetReward(bool ifdouble) override;

    engine::Ref<engine::Text> m_TexUpgrade, m_TexLevel, m_TexGet, m_TexGetCoin, m_TexGetDiamond,
        m_TexGetGetReward, m_TexGetDouble;
    engine::Ref<engine::Node> m_reward1;  ///< The gold, which not every level pays.
    engine::BigInteger m_gold;
    int m_diamond = 0;
};
