// How `show-page` brings up the pages that nothing in the game opens.

#include "game/data/player/player_data_zelk.h"
#include "game/legacy/pages/hints/ui_fps.h"
#include "game/legacy/pages/hints/ui_guide.h"
#include "game/legacy/pages/hints/ui_mask.h"
#include "game/legacy/pages/hints/ui_screen_hint.h"
#include "game/legacy/pages/hints/ui_tips.h"
#include "game/legacy/pages/lists/rank_list_view.h"
#include "game/legacy/pages/lists/ui_rank.h"
#include "game/legacy/pages/lists/ui_time_item.h"
#include "game/legacy/pages/offers/ui_appraise.h"
#include "game/legacy/pages/offers/ui_exchange.h"
#include "game/legacy/pages/offers/ui_feedback.h"
#include "game/legacy/pages/offers/ui_get_money.h"
#include "game/legacy/pages/offers/ui_get_ticket.h"
#include "game/legacy/pages/offers/ui_speed.h"
#include "game/legacy/pages/offers/ui_unlock_car_reward.h"
#include "game/legacy/pages/wheel/ui_wheel_info.h"
#include "tools/drive/show_page.h"

namespace drive {
namespace {

// The driver goes unused here; it is a parameter so that this fits DRIVE_PAGE in the same way as
// the pages that do need it.
template <class Page>
void Show(Driver&) {
    PageMgr::ShowPage<Page>();
}

/// Fills the race's record first. The garage, and so the saved game, never sees that.
template <class Page>
void ShowWithFunds(Driver& driver) {
    // The funds are set before the page opens, so that a page that reads them as it opens finds
    // these. The record must already exist, as the pointer is followed without a test.
    PlayerData_zelk& player = *Global::gPlayerData;
    player.nOwnMoney = 250'000;
    player.iOwnDiamond = 100;
    player.iOwnDaiBi = 12;
    Show<Page>(driver);
}

/// No leaderboard ever answers, so this hands the lists their scores.
void ShowRanks(Driver&) {
    PageMgr::ShowPage<UIRank>();
    const engine::Node& page = *PageMgr::Find<UIRank>()->pageObject;
    for (auto* list : page.GetAllInChildren<RankListView>(engine::Node::Search::All)) {
        // A list that still has rows from an earlier showing keeps them, rather than getting the
        // same ten again.
        if (!list->datas.empty()) continue;
        int rank = 0;
        for (const char* player : {"Mirela", "Tobiah", "小林", "local", "Zoé", "Ярослав", "Quill",
                                   "Odile", "Baz", "Nim"}) {
            // The rank goes up here, before the row below uses it, so ranks begin at 1 and levels
            // fall with them: rank 1 gets 900 / 2 = 450 and a score of 1,944,450, rank 10 gets 900
            // / 11 = 81 and 350,001.
            const int level = 900 / (++rank + 1);
            list->datas.push_back({rank, level * 4321, std::to_string(level), player});
        }
        list->LoadUsers();
    }
}

// The guide points at the ticket page's button, so that page opens first and has half a second to
// come up before the button is looked for.
void ShowGuide(Driver& driver) {
    ShowWithFunds<UIGetTicket>(driver);
    driver.Wait(0.5);
    PageMgr::ShowPage<UIGuide>(GuideData{GuideEnum::Guide01, false, {driver.Find("buyBtn")}});
}

void ShowFrameRate(Driver& driver) {
    // Read before ShowPage, which leaves an instance behind. Without this, showing the page again
    // would connect a second handler, and OnUpdate would run twice a frame.
    const bool isNew = !UIFps::Instance;
    PageMgr::ShowPage<UIFps>();
    if (isNew)
        driver.beforeFrame.Connect(UIFps::Instance.Get(), [] { UIFps::Instance->OnUpdate(0); });
}

DRIVE_PAGE(UIExchange, ShowWithFunds<UIExchange>);
DRIVE_PAGE(UIGetTicket, ShowWithFunds<UIGetTicket>);
DRIVE_PAGE(UISpeed, ShowWithFunds<UISpeed>);
DRIVE_PAGE(UITimeItem, ShowWithFunds<UITimeItem>);
DRIVE_PAGE(UIFeedback, ShowWithFunds<UIFeedback>);
// These open on the player's record as it stands.
DRIVE_PAGE(UIAppraise, Show<UIAppraise>);
DRIVE_PAGE(UIWheelInfo, Show<UIWheelInfo>);
DRIVE_PAGE(UIUnLockCarReward, Show<UIUnLockCarReward>);
DRIVE_PAGE(UIMask, Show<UIMask>);
DRIVE_PAGE(UIRank, ShowRanks);
DRIVE_PAGE(UIGuide, ShowGuide);
DRIVE_PAGE(UIFps, ShowFrameRate);
// ShowPage hands its arguments on to the page, so a page that needs some gets a lambda in place of
// Show.
DRIVE_PAGE(UIGetMoney, [](Driver&) { PageMgr::ShowPage<UIGetMoney>(engine::Decimal(48'210)); });
DRIVE_PAGE(UITips, [](Driver&) { TipsMgr::GetInstance().ShowTips("BuySucessed"); });
DRIVE_PAGE(UIScreenHint,
           [](Driver&) { PageMgr::ShowPage<UIScreenHint>(std::string("bolt,SpeedUp2")); });

}  // namespace
}  // namespace drive
