/*
 * Passes TouchTool's press and release on to CarMgr while the page is open. Hide replaces the
 * callbacks with empty ones, so that later touches no longer reach the page.
 */
#include "game/race/pages/ui_fight.h"

#include "game/race/car/car_mgr.h"
#include "game/race/pages/toolkit/touch_tool.h"

UIFight::UIFight() : UIPage(UIType::Fixed, UIMode::DoNothing) { uiPath = "UIPrefab/UIFight"; }

void UIFight::Active() {
    UIPage::Active();
    TouchTool::GetInstance().SetDelegete({}, {this, &UIFight::OnDown}, {this, &UIFight::OnUp});
}

void UIFight::Hide() {
    UIPage::Hide();
    TouchTool::GetInstance().SetDelegete({}, {}, {});
}

void UIFight::OnDown() { CarMgr::GetInstance().OnDown(); }

void UIFight::OnUp() { CarMgr::GetInstance().OnUp(); }
