/*
 * Sells hours of income for diamonds. TimeWarpList builds the rows through VerticalScrollMove,
 * which calls TimeWarpOffer::updateItem with the number of a table row; that stores `data` and
 * `earnings` in the cell. TimeItem::Buy later charges and pays from these two fields, so a row
 * sells what it shows.
 */
#include "game/legacy/pages/lists/ui_time_item.h"

#include "game/data/player/player_data_zelk.h"
#include "game/data/text_tables/table_mgr.h"
#include "game/data/utility/extend_tool.h"
#include "game/legacy/pages/hints/ui_tips.h"
#include "game/legacy/pages/utility/plugin_extension.h"
#include "game/race/resource_mgr.h"

using namespace engine;
using PluginExtension::ComponentAt;

namespace {

constexpr int kSecondsPerHour = 3600;

int BoostCount() { return Tools::TableReader::GetTableTotleRowNum(BoostPriceDesc::kTable); }

class TimeWarpOffer final : public TimeItem {
public:
    void updateItem(int index) override {
        // The list makes enough rows to fill its view and one more, however short the table is, so
        // an index can lie past the last offer. Such a cell is hidden, and shown again when it
        // gets a valid index.
        cellObject().SetActive(index < BoostCount());
        if (index >= BoostCount()) return;

        data = Game::ByRowIndex<BoostPriceDesc>()(index);
        const CarDesc& best =
            Game::TableMgr::GetInstance().GetCarDesc(Global::gPlayerData->iMaxLockedCarId);
        // A car that earns 5 a second and an offer of 2 hours give 5 * 3600 * 2 = 36000.
        earnings = best.output_gold_second * kSecondsPerHour * data.time_hour;

        ExtendTool::SetText(*titleText, data.text_name, data.time_hour);
        ExtendTool::SetText(*DescText, data.text_desc, data.time_hour);
        ExtendTool::FormatCoin(*MoneyText, earnings, 2);
        priceText->text = std::to_string(data.diamond_price);
        icon->sprite = ResourceMgr::LoadSprite("UIAtlas/Common/" + data.icon);
    }
};

}  // namespace

UITimeItem::UITimeItem() : UIPage(UIType::Fixed, UIMode::DoScale) {
    alphaBackground = UIAlphaBackground::DoAlpha;
    uiPath = "UIPrefab/UITimeItem";
}

void UITimeItem::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    m_CloseBtn = RegistBtnAndClick("Content/CloseBtn", &UITimeItem::Close);
    Translate("Content/TitleLabel", "Time_Warp");
}

void TimeItem::Init(Node& go) {
    ItemCell::Init(go);
    titleText = ComponentAt<Text>(go, "titleText");
    MoneyText = ComponentAt<Text>(go, "MoneyText");
    DescText = ComponentAt<Text>(go, "DescText");
    priceText = ComponentAt<Text>(go, "Button/priceText");
    icon = ComponentAt<Image>(go, "icon");
    button = ComponentAt<Button>(go, "Button");
    button->onClick.Connect(this, &TimeItem::Buy);
}

void TimeItem::Buy() {
    UIPage::PlayClickSound();
    PlayerData_zelk& player = *Global::gPlayerData;
    if (!player.JudgeDiamondIsFull(data.diamond_price))
        return TipsMgr::GetInstance().ShowTips("DiamondUnEnoug");
    player.ChangeMoney(earnings);
    player.ConsumeDiamond(data.diamond_price);
    // If another toast is still showing, this one is dropped, but the purchase stands.
    TipsMgr::GetInstance().ShowTips("BuySucessed");
}

ENGINE_TYPE(TimeWarpList, Component);

// Works the offers out again whenever the list is enabled, because `earnings` depends on the
// player's car at that time. While the list has no rows yet, the call does nothing.
void TimeWarpList::OnEnable() { GetNode().Require<VerticalScrollMove>().Refresh(); }

void TimeWarpList::OnStart() {
    GetNode().Require<VerticalScrollMove>().InitListData<TimeWarpOffer>(BoostCount());
}
