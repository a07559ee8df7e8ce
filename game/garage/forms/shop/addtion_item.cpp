/*
 * Draws one step of an addition and reports a tap on its buy button. The id and the type select
 * the table row and the column that the percentage comes from, so they must be set before the info
 * text or the state. RefreshState turns the player's progress into a state, which decides what is
 * visible, where the row sits and whether a tap fires the purchase event. The row takes no money
 * itself.
 */
#include "game/garage/forms/shop/addtion_item.h"

#include "engine/base/describe.h"
#include "framework/core/event/event_mod.h"
#include "game/data/assets/sound_extension.h"
#include "game/data/tables/number_utility.h"
#include "game/data/tables/rows.h"
#include "game/garage/events.h"
#include "game/garage/forms/event_trigger_listener.h"
#include "game/garage/forms/form_texts.h"

using enum AddtionItemState;

ENGINE_TYPE(AddtionItem, engine::Component, m_TexName, m_TexInfo, m_TexSale, m_TextPrice,
            m_TextLock, m_TextHave, m_BtnBuy, m_ImgIconProduction, m_ImgIconSale, m_ImgButtonBg,
            m_ImgButtonBgDisable, m_ImgPriceIcon);

void AddtionItem::OnStart() {
    EventTriggerListener::Get(*m_BtnBuy).onClick.Connect(this, &AddtionItem::BuyOnClickHandler);
}

void AddtionItem::SetType(AddtionType type) {
    m_Type = type;
    m_ImgIconSale->SetActive(type == AddtionType::CarSale);
    m_ImgIconProduction->SetActive(type != AddtionType::CarSale);
}

void AddtionItem::SetInfo(const std::string& info) {
    m_TexInfo->text = engine::Format(info, Percentage());
}

std::string AddtionItem::Percentage() const {
    const Addtion_addtion& row = *TableOf<Addtion_addtion>()[m_ID];
    // The percent sign goes in as an argument: a value of 20 gives "20%", which SetInfo then puts
    // into the description.
    return engine::Format(
        "{0}{1}", m_Type == AddtionType::CarSale ? row.Price_reduction : row.Product_increase, "%");
}

void AddtionItem::RefreshState(int pLevel, int sLevel) {
    const bool isSale = m_Type == AddtionType::CarSale;
    if (isSale) SetSaleText(Percentage());

    const int level = isSale ? sLevel : pLevel;
    // With step 2 as the last one bought, ids 1 and 2 are Have, 3 is CanBuy and 4 is Locked. One
    // step at most is for sale at a time for each addition.
    RefreshState(level >= m_ID ? Have : m_ID == level + 1 ? CanBuy : Locked);
    // The price label is hidden in the other states, so its amount is worked out just for this
    // one.
    if (m_State == CanBuy)
        SetPrice(NumberUtility::BigIntegerFormat(NumberUtility::Instance().GetAddtionGold(m_ID)));
}

void AddtionItem::RefreshState(AddtionItemState state) {
    m_State = state;
    // None leaves the row's look and place as they are.
    if (state == None) return;
    m_ImgPriceIcon->SetActive(state == CanBuy);
    m_ImgButtonBg->SetActive(state == CanBuy);
    m_TextPrice->GetNode().SetActive(state == CanBuy);
    m_ImgButtonBgDisable->SetActive(state == Locked);
    m_TextLock->GetNode().SetActive(state == Locked);
    m_TextHave->GetNode().SetActive(state == Have);

    if (state == CanBuy) {
        GetNode().SetSiblingIndex(0);
    } else if (state == Have) {
        m_TextHave->text = Localized(FormText::Owned);
        GetNode().MoveToFront();
    } else {
        m_TextLock->text = Localized(FormText::Locked);
    }
}

void AddtionItem::BuyOnClickHandler(engine::Node&) {
    // Relies on the state of the last refresh; a tap on an owned or locked step makes just the
    // click sound.
    if (m_State == CanBuy)
        Bastrel::Mod::Event->Fire(this, OnBuyAdditonEventArg::Make(m_ID, m_Type));
    SoundExtension::PlayUISound(UISoundId::kClick);
}
