/*
 * Presents the car of the level passed in and pays its diamond bonus, once or twice over. OnOpen
 * keeps the level in m_Level, from which the name, icon, score, stand and bonus are looked up.
 * Closing announces the car effect to the rest of the garage.
 */
#include "game/garage/forms/rewards/car_upgrade_form.h"

#include "engine/base/describe.h"
#include "framework/core/event/event_mod.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/tables/rows.h"
#include "game/garage/forms/form_texts.h"
#include "game/garage/merge_master.h"

ENGINE_TYPE(CarUpgradeForm, DoubledRewardForm, m_TexUpgrade, m_TexName, m_TexInfo, m_TexGetDiamond,
            m_TexGetGetReward, NormalAwardText, DoubleAwardText, DoubleAwardText2, m_ImgIcon,
            m_Stand, m_Ratings);

void CarUpgradeForm::OnInit(const std::any& userData) {
    DoubledRewardForm::OnInit(userData);
    m_TexUpgrade->text = Localized(FormText::NewCar);
    m_TexGetGetReward->text = Localized(FormText::Claim);
}

void CarUpgradeForm::OnOpen(const std::any& userData) {
    DoubledRewardForm::OnOpen(userData);
    m_Level = std::any_cast<int>(userData);
    const Car_car& car = *TableOf<Car_car>()[m_Level];
    m_TexName->text = LocalizationExtension::GetInfoById(car.Name);
    m_ImgIcon->sprite = MergeMaster::instance->CarIcon(m_Level);
    m_TexInfo->text = CarRatings::ScoreText(m_Level);
    m_TexGetDiamond->text = engine::Format("X{0}", car.Diamond_bonus);
    m_Stand->Show(m_Level);

    // Sets the new car against the one a level below it.
    if (m_Ratings) m_Ratings->Compare(m_Level, m_Level - 1);
    if (NormalAwardText) NormalAwardText->text = Localized(FormText::NormalAward);
    if (DoubleAwardText) DoubleAwardText->text = Localized(FormText::DoubleAward);
    if (DoubleAwardText2) DoubleAwardText2->text = Localized(FormText::DoubleAward);
}

void CarUpgradeForm::OnClose(const std::any& userData) {
    DoubledRewardForm::OnClose(userData);
    // Fired once the base has handled closing; MenuForm answers this event with its particle
    // celebration.
    Bastrel::Mod::Event->Fire(this, OnCarShowEffectEventArgs::Make());
    // The board may already be gone when the form closes.
    if (MergeMaster::instance) MergeMaster::instance->PlayDiamondAnim();
}

void CarUpgradeForm::GetReward(bool ifdouble) {
    // A bonus of 5 pays 5, or 10 when doubled.
    const int bonus = TableOf<Car_car>()[m_Level]->Diamond_bonus;
    PlayerAssetsDataModule::Get().AddDiamond(ifdouble ? 2 * bonus : bonus);
}
