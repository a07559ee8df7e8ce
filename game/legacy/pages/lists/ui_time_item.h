#pragma once

#include "game/data/text_tables/descs.h"
#include "game/legacy/pages/lists/vertical_scroll_move.h"
#include "game/race/pages/toolkit/ui_page.h"

/// Time warps: hours of income at once, for diamonds.
class UITimeItem final : public UIPage {
public:
    UITimeItem();

    void OnLoad(engine::Node& go) override;

private:
    engine::Ref<engine::Button> m_CloseBtn;
};

/// A row that sells `earnings` for the diamonds that its `data` asks.
class TimeItem : public ItemCell {
public:
    void Init(engine::Node& go) override;
    void updateItem(int /*index*/) override {}

    engine::Ref<engine::Text> titleText, MoneyText, DescText, priceText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> button;
    engine::Decimal earnings;
    BoostPriceDesc data;

private:
    void Buy();
};

/// Fills the list on its node with the rows of the "BoostPrice" table. Each is worth its hours of
/// what the player's best car earns.
class TimeWarpList final : public engine::Component {
private:
    void OnEnable() override;
    void OnStart() override;
};
