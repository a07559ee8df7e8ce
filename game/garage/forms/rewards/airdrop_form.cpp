/*
 * Shows the contents of one air drop and hands them over, either for diamonds or after a video.
 * OnOpen fills the form from the row and wires the buttons. Both ways lead to GetReward, which
 * takes the price only when the drop was bought, and on to AddAirDrop, which acts on the row's
 * type. These two are static and get the row as an argument, so they do not depend on the form
 * being open.
 */
#include "game/garage/forms/rewards/airdrop_form.h"

#include "engine/base/describe.h"
#include "game/data/assets/sound_extension.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/player_data_module.h"
#include "game/data/tables/common_data.h"
#include "game/data/tables/rows.h"
#include "game/garage/economy_manager.h"
#include "game/garage/forms/form_texts.h"
#include "game/garage/forms/toast_manager.h"
#include "game/garage/merge_master.h"

namespace {

// Compared with the Type of the row; a row with another value shows none of the three pictures.
enum AirdropType { kGold = 1, kCars = 2, kSpeedUp = 4 };

std::string DescriptionOf(const Airdrop_airdrop& airdrop) {
    return engine::Format(LocalizationExtension::GetInfoById(airdrop.Description), airdrop.Cars);
}

}  // namespace

ENGINE_TYPE(AirdropForm, RewardForm, m_TexTitle, m_TexInfo, m_TexDescription, m_TexGetDouble,
            m_TexPrice, m_BtnGetReward, m_BtnGetFree, m_BtnGetFreeDis, m_BtnClose, m_ImgGold,
            m_ImgCars, m_ImgSpeedUp);

void AirdropForm::OnInit(const std::any& userData) {
    RewardForm::OnInit(userData);
    m_TexTitle->text = Localized(FormText::Airdrop);
    m_TexGetDouble->text = Localized(FormText::AirdropByVideo);
}

void AirdropForm::OnOpen(const std::any& userData) {
    RewardForm::OnOpen(userData);
    m_airdrop = std::any_cast<const Airdrop_airdrop*>(userData);
    m_TexInfo->text = LocalizationExtension::GetInfoById(m_airdrop->Airdrop_name);
    m_TexDescription->text = DescriptionOf(*m_airdrop);
    m_TexPrice->text = std::to_string(m_airdrop->Price);
    m_ImgGold->SetActive(m_airdrop->Type == kGold);
    m_ImgCars->SetActive(m_airdrop->Type == kCars);
    m_ImgSpeedUp->SetActive(m_airdrop->Type == kSpeedUp);

    Wire(*m_BtnGetReward, &AirdropForm::BuyOnClickHandler);
    Wire(*m_BtnGetFree, &AirdropForm::FreeOnClickHandler);
    Wire(*m_BtnClose, &AirdropForm::CloseOnClickHandler);
    OfferVideo(*m_BtnGetFree, *m_BtnGetFreeDis);
}

void AirdropForm::BuyOnClickHandler() {
    // With too few diamonds the form stays open behind the toast, and the video remains available.
    if (PlayerAssetsDataModule::Get().Diamond < m_airdrop->Price)
        return ToastManager::Instacne().CreatToast(Localized(FormText::AirdropRefused));
    Close();
    GetReward(*m_airdrop, false);
}

void AirdropForm::FreeOnClickHandler() {
    // The callback holds a copy of the row instead of the form, which closes on the next line and
    // may be gone when the video ends.
    WatchVideo([airdrop = *m_airdrop] { GetReward(airdrop, true); });
    Close();
}

void AirdropForm::CloseOnClickHandler() {
    Close();
    PlayUISound(UISoundId::kClick);
}

// Does not check the balance itself; BuyOnClickHandler has to do that before calling.
void AirdropForm::GetReward(const Airdrop_airdrop& airdrop, bool iffree) {
    if (!iffree) PlayerAssetsDataModule::Get().ExpendDiamond(airdrop.Price);
    AddAirDrop(airdrop);
}

void AirdropForm::AddAirDrop(const Airdrop_airdrop& airdrop) {
    MergeMaster& board = *MergeMaster::instance;
    auto& assets = PlayerAssetsDataModule::Get();
    if (airdrop.Type == kCars) {
        // The boxes hold cars some levels below the player's best. With a configured distance of
        // 5, a best car of 12 gives level 7, while a best car of 3 gives -2, which is raised to 1.
        const int level = PlayerDataModule::Get().MaxCar() -
                          CommonDataUtility::GetInt(CommonDataID::AirdropCarLevel);
        board.TryAddBox(BoxType::AirDrop, std::max(level, 1), airdrop.Cars);
        board.PlayGiftAnim(DescriptionOf(airdrop), MenuForm::GiftType::Car);
    } else if (airdrop.Type == kGold) {
        // The row's Gold multiplies the production speed and is no fixed amount: at a speed of
        // 200, a Gold of 60 pays 12000.
        assets.AddGold(EconomyManager::Instacne().ProductionSpeed * airdrop.Gold);
        board.PlayGoldAnim();
    } else if (airdrop.Type == kSpeedUp) {
        assets.ExcuteSpeedUp(airdrop.Gold_accelerate);
        board.PlayGiftAnim(Localized(FormText::SpeedUpBegun), MenuForm::GiftType::SpeedUp);
    }
}
