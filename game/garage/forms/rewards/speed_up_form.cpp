/*
 * Offers the speed-up and starts it once a video has been earned. The form itself only sets texts
 * and wires buttons; the reward is the free function BeginSpeedUp, which ADClickHandler passes to
 * ShowVideo. It uses nothing of the form, so it does not matter whether the form still exists when
 * the video ends.
 */
#include "game/garage/forms/rewards/speed_up_form.h"

#include "engine/base/describe.h"
#include "game/data/assets/sound_extension.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/tables/common_data.h"
#include "game/garage/forms/form_texts.h"
#include "game/garage/forms/ui_extension.h"
#include "game/garage/merge_master.h"

namespace {

// Read by both the info text and the reward, so the promised time and the granted time come from
// one setting.
int Seconds() { return CommonDataUtility::GetInt(CommonDataID::SpeedUpTime); }

/// Also after the form has gone.
void BeginSpeedUp() {
    PlayerAssetsDataModule::Get().ExcuteSpeedUp(Seconds());
    // Closed by its id, because there is no form pointer here to call Close on.
    UIExtension::CloseUIForm(UIFormId::SpeedUpForm);
    MergeMaster::instance->PlayGiftAnim(Localized(FormText::SpeedUpBegun),
                                        MenuForm::GiftType::SpeedUp);
}

}  // namespace

ENGINE_TYPE(SpeedUpForm, RewardForm, m_TexTitle, m_TexCount, m_TexInfo, m_TexGetDouble, m_BtnGet,
            m_BtnGetDis, m_BtnClose);

void SpeedUpForm::OnInit(const std::any& userData) {
    RewardForm::OnInit(userData);
    m_TexTitle->text = Localized(FormText::SpeedUp);
    m_TexInfo->text = Localized(FormText::SpeedUpInfo,
                                CommonDataUtility::Get(CommonDataID::SpeenUpBase), Seconds());
    m_TexGetDouble->text = Localized(FormText::Claim);
}

void SpeedUpForm::OnOpen(const std::any& userData) {
    RewardForm::OnOpen(userData);
    Wire(*m_BtnGet, &SpeedUpForm::ADClickHandler);
    Wire(*m_BtnClose, &SpeedUpForm::CloseOnClickHandler);
    OfferVideo(*m_BtnGet, *m_BtnGetDis);
}

void SpeedUpForm::ADClickHandler() { ShowVideo(&BeginSpeedUp); }

void SpeedUpForm::CloseOnClickHandler() {
    Close();
    PlayUISound(UISoundId::kClick);
}
