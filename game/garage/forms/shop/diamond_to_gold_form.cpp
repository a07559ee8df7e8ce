/*
 * Fills the exchange's fixed places with the offers of the table, and trades diamonds for gold on
 * a tap. When the form opens, Init gives each item its id and calls Refresh, which stores the gold
 * and the price in the item. The buy handler later uses those stored values, so the player gets
 * the amounts on screen even if the income has changed meanwhile.
 */
#include "game/garage/forms/shop/diamond_to_gold_form.h"

#include "engine/base/describe.h"
#include "framework/core/log.h"
#include "game/data/assets/sound_extension.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/tables/number_utility.h"
#include "game/data/tables/rows.h"
#include "game/garage/economy_manager.h"
#include "game/garage/forms/form_texts.h"
#include "game/garage/forms/toast_manager.h"
#include "game/garage/merge_master.h"

ENGINE_TYPE(DiamondToGoldItem, engine::Component, m_TexName, m_TexInfo, m_TextPrice, m_TextIncom,
            m_ImgButtonBuy);
ENGINE_TYPE(DiamondToGoldForm, CanvasForm, m_TexTitle, m_BtnClose, m_Items);

void DiamondToGoldItem::OnEnable() {
    EventTriggerListener::Get(*m_ImgButtonBuy)
        .onClick.Connect(this, &DiamondToGoldItem::BuyOnClickHandler);
}

void DiamondToGoldItem::OnDisable() {
    // Undoes OnEnable, so that an item switched off and on again does not buy twice per tap. The
    // button reference may already be empty when the item is torn down.
    if (m_ImgButtonBuy) EventTriggerListener::Get(*m_ImgButtonBuy).onClick.DisconnectAll(this);
}

void DiamondToGoldItem::Refresh() {
    const Exchange_exchange& row = *TableOf<Exchange_exchange>()[m_ID];
    m_gold = EconomyManager::Instacne().GetExchangeGold(m_ID);
    m_diamond = row.Diamond;
    m_TexName->text = LocalizationExtension::GetInfoById(row.Item_name);
    m_TexInfo->text = LocalizationExtension::GetInfoById(row.Item_desc);
    m_TextIncom->text = NumberUtility::BigIntegerFormat(m_gold);
    m_TextPrice->text = std::to_string(m_diamond);
}

void DiamondToGoldItem::BuyOnClickHandler(engine::Node&) {
    auto& assets = PlayerAssetsDataModule::Get();
    // Having exactly the price is enough: 50 diamonds buy an offer of 50 and leave 0.
    const bool affordable = assets.Diamond >= m_diamond;
    if (affordable) {
        assets.AddGold(m_gold);
        assets.ExpendDiamond(m_diamond);
        MergeMaster::instance->PlayGoldAnim();
    }
    // Both outcomes get a toast; a refusal changes neither gold nor diamonds.
    ToastManager::Instacne().CreatToast(
        Localized(affordable ? FormText::ExchangeDone : FormText::ExchangeRefused));
    SoundExtension::PlayUISound(UISoundId::kClick);
}

void DiamondToGoldForm::OnInit(const std::any& userData) {
    CanvasForm::OnInit(userData);
    m_TexTitle->text = Localized(FormText::Exchange);
}

void DiamondToGoldForm::OnOpen(const std::any& userData) {
    CanvasForm::OnOpen(userData);
    Wire(*m_BtnClose, &DiamondToGoldForm::CloseOnClickHandler);
    Init();
}

void DiamondToGoldForm::Init() {
    for (const Exchange_exchange* row : TableOf<Exchange_exchange>().Records()) {
        // A downloaded table may offer more than the layout has places for.
        const int slot = row->Id - 1;
        // With three places, id 3 goes to slot 2, while id 4 would need slot 3 and is skipped with
        // a warning. An id below 1 or an empty reference is skipped likewise, and the remaining
        // offers still show.
        if (slot < 0 || slot >= std::ssize(m_Items) || !m_Items[slot]) {
            Bastrel::Log::Warning("The exchange form has no place for offer {0}: it has {1}.",
                                  row->Id, m_Items.size());
            continue;
        }
        // The id comes first, because Refresh looks up its row by it.
        m_Items[slot]->SetID(row->Id);
        m_Items[slot]->Refresh();
    }
}

void DiamondToGoldForm::CloseOnClickHandler() {
    Close();
    PlayUISound(UISoundId::kClick);
}
