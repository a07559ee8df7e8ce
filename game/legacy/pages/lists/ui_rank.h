#pragma once

#include <vector>

#include "game/race/pages/toolkit/ui_page.h"

/// The two leaderboards. Its template's toggles switch between their lists by themselves.
class UIRank final : public UIPage {
public:
    UIRank();

    void OnLoad(engine::Node& go) override;

private:
    engine::Ref<engine::Button> m_CloseBtn;
    std::vector<engine::Ref<engine::Toggle>> toggleArr;
};
