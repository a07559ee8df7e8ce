/*
 * Sets up a page from its template and the button that leaves the race. The button connects itself
 * when it is created, and a click closes UIProgress and this page before RaceMgr ends the game. A
 * label is optional.
 */
#include "game/race/pages/ui_game_main.h"

#include "game/data/utility/extend_tool.h"
#include "game/race/pages/toolkit/page_mgr.h"
#include "game/race/pages/ui_progress.h"
#include "game/race/race_mgr.h"

using namespace engine;

UIGameMain::UIGameMain() : UIPage(UIType::Normal, UIMode::DoNothing) {
    uiPath = "UIPrefab/gameMain";
}

ENGINE_TYPE(BackToGarageButton, Component);

void BackToGarageButton::OnCreate() {
    GetNode().Require<Button>().onClick.Connect(this, &BackToGarageButton::OnClick);
    if (Text* label = GetNode().GetInChildren<Text>()) ExtendTool::SetText(*label, "BackMainUI");
}

void BackToGarageButton::OnClick() {
    UIPage::PlayClickSound();
    PageMgr::ClosePage<UIProgress>();
    PageMgr::ClosePage<UIGameMain>();
    RaceMgr::Inst->EndGame();
}
