#pragma once

#include "engine/base/big_integer.h"
#include "engine/canvas/graphics/text.h"
#include "game/garage/forms/rewards/reward_form.h"

/// Pays what the cars earned while the player was away. The user data is that gold, a BigInteger.
class OffLineRewardForm final : public DoubledRewardForm {
public:
    static void Describe(engine::TypeBuilder<OffLineRewardForm>& type);

private:
    /// The reward grew while the form was open: EventEnum::RefreshLineReward.
    void ShowReward(const engine::BigInteger& gold);

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData) override;
    void GetReward(bool ifdouble) override;

    engine::Ref<engine::Text> m_TexTitle, m_TexInfo, m_TexCount, m_TexGet, m_TexGetDouble;
    engine::BigInteger m_Count;
    bool m_PaysTheOffer = false;  ///< Opened on a stored offer, which is paid once, by one form.
};
