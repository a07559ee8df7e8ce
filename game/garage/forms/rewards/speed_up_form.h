/*
 * Declares a dialog that keeps no reward state of its own: beyond its texts and buttons, it relies
 * on RewardForm for the video and for switching between m_BtnGet and m_BtnGetDis.
 */
#pragma once

#include "engine/canvas/graphics/text.h"
#include "game/garage/forms/rewards/reward_form.h"

/// Offers a while of multiplied income for a video.
class SpeedUpForm final : public RewardForm {
public:
    static void Describe(engine::TypeBuilder<SpeedUpForm>& type);

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void ADClickHandler();
    void CloseOnClickHandler();

    engine::Ref<engine::Text> m_TexTitle, m_TexCount, m_TexInfo, m_TexGetDouble;
    engine::Ref<engine::Node> m_BtnGet, m_BtnGetDis, m_BtnClose;
};
