#pragma once

#include "engine/canvas/graphics/text.h"
#include "game/garage/forms/rewards/reward_form.h"

struct Airdrop_airdrop;

/// Offers what an air drop holds, for diamonds or a video. The user data is its row, a
/// `const Airdrop_airdrop*`.
class AirdropForm final : public RewardForm {
public:
    static void Describe(engine::TypeBuilder<AirdropForm>& type);

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void BuyOnClickHandler();
    void FreeOnClickHandler();
    void CloseOnClickHandler();

    // The form has closed by the time that these run.
    static void GetReward(const Airdrop_airdrop& airdrop, bool iffree);
    static void AddAirDrop(const Airdrop_airdrop& airdrop);

    engine::Ref<engine::Text> m_TexTitle, m_TexInfo, m_TexDescription, m_TexGetDouble, m_TexPrice;
    engine::Ref<engine::Node> m_BtnGetReward, m_BtnGetFree, m_BtnGetFreeDis, m_BtnClose;
    engine::Ref<engine::Node> m_ImgGold, m_ImgCars, m_ImgSpeedUp;  ///< What is inside.
    const Airdrop_airdrop* m_airdrop = nullptr;
};
