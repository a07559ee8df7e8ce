/*
 * Draws one car of the shop and turns a tap into a request. The shop sets the level first, since
 * the picture and the price are both looked up by it, and then passes a state to RefreshState.
 * That state alone picks the backgrounds, the currency icon, the text and what a tap does: start a
 * video, fire a purchase event, or nothing but the click sound.
 */
#include "game/garage/forms/shop/shop_car_item.h"

#include "engine/base/describe.h"
#include "framework/core/event/event_mod.h"
#include "game/data/assets/sound_extension.h"
#include "game/data/tables/number_utility.h"
#include "game/data/tables/rows.h"
#include "game/garage/forms/form_texts.h"
#include "game/garage/forms/rewards/reward_form.h"
#include "game/garage/merge_master.h"
#include "game/garage/merge_utility.h"

using enum ShopCarItemState;

ENGINE_TYPE(ShopCarItem, engine::Component, m_TexLevel, m_TexCarName, m_TexCurrencyPrice, m_ImgIcon,
            m_ImgCurrencyGold, m_ImgCurrencyDiamon, m_BtnBuy, m_ImgEnableBg, m_ImgUnenableBg,
            m_ImgADBg, m_ImgADEnable, m_ImgADUnenable);

void ShopCarItem::OnStart() {
    EventTriggerListener::Get(*m_BtnBuy).onClick.Connect(this, &ShopCarItem::BuyOnClickHandler);
}

void ShopCarItem::SetLevel(int lv) {
    m_Level = lv;
    m_TexLevel->text = std::to_string(lv);
}

void ShopCarItem::RefreshState(ShopCarItemState state) {
    m_State = state;
    // None leaves the button as it is, but the picture is still set.
    if (state != None) RefreshButton();
    RefreshIcon(state != Lock);
}

void ShopCarItem::RefreshIcon(bool show) {
    const MergeMaster& board = *MergeMaster::instance;
    // A silhouette hides the look of a car that the player has not made yet.
    SetCarIcon(show ? board.CarIcon(m_Level) : board.CarSilhouette(m_Level));
}

void ShopCarItem::RefreshButton() {
    const bool forSale = m_State == GoldEnable || m_State == DiamondEnable;
    const bool forVideo = m_State == ADEnable || m_State == ADUnable;
    m_ImgEnableBg->SetActive(forSale);
    // The three backgrounds exclude one another: for sale, for a ready video, or this one for the
    // rest, such as GoldDisable, ADUnable and Lock.
    m_ImgUnenableBg->SetActive(!forSale && m_State != ADEnable);
    m_ImgADBg->SetActive(m_State == ADEnable);
    m_ImgADEnable->SetActive(m_State == ADEnable);
    m_ImgADUnenable->SetActive(m_State == ADUnable);
    m_ImgCurrencyGold->GetNode().SetActive(!forVideo && m_State != DiamondEnable);
    m_ImgCurrencyDiamon->GetNode().SetActive(m_State == DiamondEnable);
    m_TexCurrencyPrice->text = PriceText();
}

std::string ShopCarItem::PriceText() const {
    // A car that is too dear still shows its price, so the player can see what to save up for.
    if (m_State == GoldEnable || m_State == GoldDisable)
        return NumberUtility::BigIntegerFormat(MergeUtility::Instance().GetCarPriceByGold(m_Level));
    if (m_State == DiamondEnable) return std::to_string(TableOf<Car_car>()[m_Level]->Diamond);
    if (m_State == ADEnable || m_State == ADUnable) return Localized(FormText::CarByVideo);
    return Localized(FormText::Locked);
}

void ShopCarItem::BuyOnClickHandler(engine::Node&) {
    if (m_State == ADEnable) {
        // The reward captures the level by value and not the row, because the shop may have closed
        // by the time the video ends.
        WatchVideo(
            [level = m_Level] { MergeMaster::instance->TryAddBox(BoxType::Video, level, 1); });
    } else if (m_State == GoldEnable || m_State == DiamondEnable) {
        const auto currency = m_State == GoldEnable ? CurrencyType::Gold : CurrencyType::Diamond;
        // Says which car and which currency; the row's own state stays unchanged until the shop
        // refreshes it.
        Bastrel::Mod::Event->Fire(this, OnBuyCarEventArg::Make(m_Level, currency));
    }
    SoundExtension::PlayUISound(UISoundId::kClick);
}
