/*
 * Sets up the leaderboard page: its texts, its close button and its toggles, of which just the
 * first starts switched on.
 */
#include "game/legacy/pages/lists/ui_rank.h"

using namespace engine;

UIRank::UIRank() : UIPage(UIType::Fixed, UIMode::DoScale) {
    alphaBackground = UIAlphaBackground::DoAlpha;
    uiPath = "UIPrefab/UIRank";
}

void UIRank::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    Translate("Content/TitleLabel", "Rank");
    Translate("Content/Toggles/Toggle/Label", "ChallengeLevel");
    Translate("Content/Toggles/Toggle1/Label", "TotalCoins");
    m_CloseBtn = RegistBtnAndClick("Content/CloseBtn", &UIRank::Close);

    const Ref<Node> tabs = FindChild("Content/Toggles");
    for (Toggle* toggle : tabs->GetAllInChildren<Toggle>()) {
        toggle->SetOn(toggleArr.empty());
        toggleArr.push_back(toggle);
    }
    // Connected in a loop of its own, once the toggles have their first state, so that setting
    // them plays no click.
    for (const Ref<Toggle>& toggle : toggleArr)
        toggle->onValueChanged.Connect([](bool) { PlayClickSound(); });
}
