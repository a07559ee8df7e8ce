/*
 * Offers to exchange one car level for a higher offer, paid with diamonds or a video, and shows
 * both cars side by side. Either way ends in GetReward, which hands the two levels to the board
 * and closes the form. Declining goes on to the board's recommended purchase instead.
 */
#include "game/garage/forms/rewards/free_upgrade_car_form.h"

#include "engine/base/describe.h"
#include "engine/canvas/controls/control.h"
#include "game/data/assets/sound_extension.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/tables/rows.h"
#include "game/garage/forms/form_texts.h"
#include "game/garage/forms/toast_manager.h"

namespace {

void ShowCar(int level, engine::Text& name, engine::Text& levelText, engine::Image& picture) {
    name.text = LocalizationExtension::GetInfoById(TableOf<Car_car>()[level]->Name);
    levelText.text = engine::Format("Lv.{0}", level);
    picture.sprite = MergeMaster::instance->CarIcon(level);
}

/// Nobody should pay, or sit through a video, for a car that has nowhere to stand.
bool RefusedForSpace() {
    // More than a question: when the board is full, it also tells the player so.
    if (MergeMaster::instance->m_ParkingManager->GetEmptySpace()) return false;
    ToastManager::Instacne().CreatToast(Localized(FormText::NoSpace));
    return true;
}

}  // namespace

ENGINE_TYPE(FreeUpgradeCarForm, RewardForm, m_TexUpgrade, m_TexUpgradeInfo, m_TexNameFrom,
            m_TexLevelFrom, m_TexNameTo, m_TexLevelTo, m_TexGet, m_TexGetDouble, m_ImgLevelFrom,
            m_ImgLevelTo, m_BtnBuy, m_BtnFree, m_BtnFreeDis, m_BtnClose);

void FreeUpgradeCarForm::OnInit(const std::any& userData) {
    RewardForm::OnInit(userData);
    m_TexUpgrade->text = Localized(FormText::FreeUpgrade);
    m_TexUpgradeInfo->text = Localized(FormText::FreeUpgradeInfo);
    m_TexGetDouble->text = Localized(FormText::UpgradeByVideo);
}

void FreeUpgradeCarForm::OnOpen(const std::any& userData) {
    RewardForm::OnOpen(userData);
    ud = std::any_cast<FreeUpdateInfo>(userData);
    ShowCar(ud.from, *m_TexNameFrom, *m_TexLevelFrom, *m_ImgLevelFrom);
    ShowCar(ud.to, *m_TexNameTo, *m_TexLevelTo, *m_ImgLevelTo);
    m_TexGet->text = std::to_string(ud.price);
    // Only a first barrier, set at opening; GetReward compares the price again when the button is
    // pressed.
    m_BtnBuy->Require<engine::Button>().interactable =
        PlayerAssetsDataModule::Get().Diamond >= ud.price;

    Wire(*m_BtnBuy, &FreeUpgradeCarForm::BuyOnClickHandler);
    Wire(*m_BtnFree, &FreeUpgradeCarForm::FreeOnClickHandler);
    Wire(*m_BtnClose, &FreeUpgradeCarForm::CloseOnClickHandler);
    OfferVideo(*m_BtnFree, *m_BtnFreeDis);
}

void FreeUpgradeCarForm::OnClose(const std::any& userData) {
    RewardForm::OnClose(userData);
    // Cleared on closing, whichever button led there.
    if (MergeMaster::instance) MergeMaster::instance->m_needFreeUpgradeCar = false;
}

void FreeUpgradeCarForm::BuyOnClickHandler() { GetReward(false); }

void FreeUpgradeCarForm::FreeOnClickHandler() {
    // Space is checked before the video starts, because GetReward does not check it on the free
    // way.
    if (!RefusedForSpace()) ShowVideo({this, [this] { GetReward(true); }});
}

void FreeUpgradeCarForm::CloseOnClickHandler() {
    Close();
    MergeMaster::instance->BuyRecommendCar();
    PlayUISound(UISoundId::kClick);
}

void FreeUpgradeCarForm::GetReward(bool ifFree) {
    // A video's result can arrive after the form has closed, and then grants nothing.
    if (!IsOpen()) return;
    if (!ifFree) {
        auto& assets = PlayerAssetsDataModule::Get();
        // The price is tested first, so the toast about space appears only to a player who could
        // pay. Both tests come before any diamonds are spent.
        if (assets.Diamond < ud.price || RefusedForSpace()) return;
        assets.ExpendDiamond(ud.price);
    }
    MergeMaster::instance->BuyFreeUpgradeCar(ud.from, ud.to);
    Close();
    PlayUISound(UISoundId::kFreeUpgrade);
}
