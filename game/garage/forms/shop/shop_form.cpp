/*
 * Builds the shop's two lists from the tables and keeps their rows up to date while it is open.
 * OnOpen makes a row per car and per addition step, stores them by id, scrolls to the player's
 * best car and then listens to the board. A car bought for gold refreshes its own row; a bought
 * addition refreshes both lists. GetCarItemState holds the rules for how each car is offered, and
 * the rows merely show its answer.
 */
#include "game/garage/forms/shop/shop_form.h"

#include "engine/base/describe.h"
#include "engine/canvas/controls/scroll_view.h"
#include "game/data/assets/sound_extension.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/player_data_module.h"
#include "game/data/tables/common_data.h"
#include "game/data/tables/rows.h"
#include "game/garage/forms/form_texts.h"
#include "game/garage/merge_master.h"
#include "platform/ads/ad.h"

using LocalizationExtension::GetInfoById;

namespace {

// The Addtion_grop value of production steps; a step of any other group is treated as a car sale.
constexpr int kProductionGroup = 1;

template <class Item>
Item& AddRow(const Item& pattern, engine::LayoutRect& list, std::string name) {
    engine::Node& row = pattern.GetNode().Instantiate(&list.GetNode());
    row.name = std::move(name);
    // Switched on explicitly, so the pattern itself may stay hidden in the layout.
    row.SetActive(true);
    return row.Require<Item>();
}

bool Lists(const std::vector<int>& positions, int position) {
    return std::ranges::count(positions, position) > 0;
}

}  // namespace

ENGINE_TYPE(ShopForm, CanvasForm, m_CarItems, m_AddtionItems, m_TexShop, m_TexCAr, m_TexBuff,
            m_RectCarContent, m_RectBuffContent, m_CarTab, m_CarOn, m_CarOff, m_CarView, m_BuffTab,
            m_BuffOn, m_BuffOff, m_BuffView, m_Close);

void ShopForm::OnInit(const std::any& userData) {
    CanvasForm::OnInit(userData);
    m_TexShop->text = Localized(FormText::Shop);
    m_TexCAr->text = Localized(FormText::CarTab);
    m_TexBuff->text = Localized(FormText::BuffTab);
}

void ShopForm::OnOpen(const std::any& userData) {
    CanvasForm::OnOpen(userData);
    BuildCarRows();
    BuildAddtionRows();
    // Must follow BuildCarRows, since the scroll position depends on the number of rows and on the
    // height of the list.
    ScrollToCar(PlayerDataModule::Get().MaxCar());

    Wire(*m_CarTab, &ShopForm::CarTabOnClickHandler);
    Wire(*m_BuffTab, &ShopForm::BuffTabOnClickHandler);
    Wire(*m_Close, &ShopForm::CloseOnClickHandler);
    MergeMaster& board = *MergeMaster::instance;
    board.carBoughtForGold.Connect(this, &ShopForm::RefreshCarItem);
    board.addtionBought.Connect(this, &ShopForm::RefreshCarShop);
    board.addtionBought.Connect(this, &ShopForm::RefreshAddtionShop);
}

void ShopForm::OnClose(const std::any& userData) {
    CanvasForm::OnClose(userData);
    // The board can be gone before the form, for instance when the scene is torn down; then there
    // is nothing left to disconnect from.
    if (MergeMaster* board = MergeMaster::instance) {
        board->carBoughtForGold.DisconnectAll(this);
        board->addtionBought.DisconnectAll(this);
    }
}

void ShopForm::BuildCarRows() {
    for (const Car_car* car : TableOf<Car_car>().Records()) {
        ShopCarItem& item =
            AddRow(*m_CarItems, *m_RectCarContent, engine::Format("CarRow{0}", car->Id));
        item.SetLevel(car->Id);
        item.SetCarName(GetInfoById(car->Name));
        m_AllCarItem[car->Id] = item;
    }
    RefreshCarShop();
}

void ShopForm::BuildAddtionRows() {
    for (const Addtion_addtion* step : TableOf<Addtion_addtion>().Records()) {
        AddtionItem& item =
            AddRow(*m_AddtionItems, *m_RectBuffContent, engine::Format("AddtionRow{0}", step->Id));
        // The id and the type precede SetInfo, which uses both to find the percentage for the
        // description.
        item.SetID(step->Id);
        item.SetType(step->Addtion_grop == kProductionGroup ? AddtionType::ProductionUp
                                                            : AddtionType::CarSale);
        item.SetName(GetInfoById(step->Addtion_name));
        item.SetInfo(GetInfoById(step->Addtion_description));
        m_AllAddtionItem[step->Id] = item;
    }
    RefreshAddtionShop();
}

// Its row comes to lie at the bottom of the view, below the best cars that are for sale.
void ShopForm::ScrollToCar(int level) {
    auto& view = m_CarView->Require<engine::ScrollView>();
    // The rows have only just been added, so the layout is brought up to date before the height is
    // read.
    m_RectCarContent->GetNode().Require<engine::Layout>().UpdateLayout();
    const float listHeight = m_RectCarContent->Size().y, viewHeight = view.GetRect().Size().y;
    const float share = static_cast<float>(level) / static_cast<float>(m_AllCarItem.size());
    // Position 1 is the top and 0 the bottom. With 20 cars, a list 2000 high, a view of 500 and
    // level 10, the row ends at 1000, so the view must move down 500 of a possible 1500, which
    // gives about 0.67. The clamp keeps low levels at the top.
    view.SetNormalizedPosition(
        {0, 1 - engine::Clamp01((listHeight * share - viewHeight) / (listHeight - viewHeight))});
}

ShopCarItemState ShopForm::GetCarItemState(int level) {
    using enum ShopCarItemState;
    // Counts down from the best car made: with 10 as the best, level 10 has position 1, level 7
    // has position 4, and level 11 has 0 and is locked. The settings below hold such positions,
    // not car levels, so the offers move along as the player advances.
    const int position = PlayerDataModule::Get().MaxCar() + 1 - level;
    if (position < 1) return Lock;
    // The first match wins: a position listed here is not for sale, even if the diamond list or
    // the video setting names it too.
    if (Lists(CommonDataUtility::GetCannotBuyCarLevel(), position)) return Disable;
    if (Lists(CommonDataUtility::GetCarByDiamondLevel(), position)) return DiamondEnable;
    if (position == CommonDataUtility::GetInt(CommonDataID::ADCarLevel))
        return AD::Instance().RewardVideoCanShow() ? ADEnable : ADUnable;
    // Cars that no rule above claims sell for gold, and the board decides whether the player has
    // enough.
    return MergeMaster::instance->GoldEnough(level) ? GoldEnable : GoldDisable;
}

void ShopForm::RefreshCarShop() {
    for (const auto& [level, item] : m_AllCarItem) item->RefreshState(GetCarItemState(level));
}

void ShopForm::RefreshAddtionShop() {
    const auto& assets = PlayerAssetsDataModule::Get();
    for (const auto& [id, item] : m_AllAddtionItem)
        item->RefreshState(assets.ProductionUpLevel(), assets.CarSaleLevel());
}

void ShopForm::RefreshCarItem(int level) {
    // The level must have a row, so this runs only after BuildCarRows.
    m_AllCarItem.at(level)->RefreshState(GetCarItemState(level));
}

void ShopForm::SwitchTab(bool toCars) {
    // The chosen tab shows its view and its lit label and the other tab its unlit one; the second
    // loop sets the exact opposite, so the two views never show together.
    for (engine::Node* part : {m_CarView, m_CarOn, m_BuffOff}) part->SetActive(toCars);
    for (engine::Node* part : {m_BuffView, m_BuffOn, m_CarOff}) part->SetActive(!toCars);
    (toCars ? m_BuffTab : m_CarTab)->MoveToBack();
    PlayUISound(UISoundId::kClick);
}

void ShopForm::CloseOnClickHandler() {
    Close();
    PlayUISound(UISoundId::kClick);
}
