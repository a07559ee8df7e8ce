#pragma once

#include "game/data/text_tables/descs.h"
#include "game/race/pages/toolkit/ui_page.h"

/// Lists the odds of the prize wheel.
class UIWheelInfo final : public UIPage {
public:
    UIWheelInfo();

    void OnLoad(engine::Node& go) override;

private:
    engine::Ref<engine::Node> itemPrefab;
};

/// A row of that list.
class SpinInfoItem final : public engine::Component {
public:
    void Init(const PrizeDesc& prize);

private:
    engine::Ref<engine::Text> txt1, txt2;
};

/// A slot of the wheel: a node with a text, and an image on its child "Image".
class SpinItem {
public:
    explicit SpinItem(const engine::Node& root);

    void Refresh(const PrizeDesc& prize);

private:
    engine::Ref<engine::Text> m_NameText;
    engine::Ref<engine::Image> m_Icon;
};
