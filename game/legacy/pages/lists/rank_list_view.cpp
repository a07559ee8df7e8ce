/*
 * Fills a leaderboard through a chain of callbacks: getData stores the scores in `datas`,
 * LoadUsers asks for the profiles of their ids, and OnUsersLoaded clones the template into rows.
 * The subclasses differ in which scores they request. RankItem also looks at the subclass, to
 * choose how a value is written.
 */
#include "game/legacy/pages/lists/rank_list_view.h"

#include "game/data/utility/extend_tool.h"
#include "game/legacy/pages/hints/ui_mask.h"
#include "game/legacy/pages/utility/plugin_extension.h"
#include "game/race/pages/toolkit/page_mgr.h"
#include "game/race/resource_mgr.h"
#include "platform/game_center_manager.h"
#include "platform/services/services.h"

using namespace engine;
using platform::Score;
using platform::UserProfile;
using PluginExtension::ComponentAt;

namespace {
constexpr int kLastMedal = 3;
}

ENGINE_TYPE(RankListView, Component, rowTemplate);
ENGINE_TYPE(UICoinRankListView, RankListView);
ENGINE_TYPE(UILevelRankListView, RankListView);
ENGINE_TYPE(RankItem, Component);

void RankListView::OnCreate() {
    PageMgr::ShowPage<UIMask>();
    // Only the clones are meant to be seen, and RankItem::init turns each of them on.
    rowTemplate->SetActive(false);
    getData({this, &RankListView::LoadUsers});
}

// `datas` has to be set before `cb` runs, because LoadUsers reads it. The lambda keeps its own
// copy of `cb`, as the scores may come after getData has returned.
Delegate<const std::vector<Score>&> RankListView::StoreThen(Delegate<> cb) {
    return {this, [this, cb](const std::vector<Score>& scores) {
                datas = scores;
                cb();
            }};
}

void RankListView::LoadUsers() {
    std::vector<std::string> ids;
    for (const Score& score : datas) ids.push_back(score.userId);
    platform::services.leaderboards->LoadProfiles(
        ids, Delegate<std::optional<std::vector<UserProfile>>>(this, &RankListView::OnUsersLoaded));
}

void RankListView::OnUsersLoaded(std::optional<std::vector<UserProfile>> profiles) {
    if (!profiles) return;
    users = std::move(*profiles);
    // The shorter list sets the limit: 10 scores with 8 profiles give 8 rows.
    for (size_t i = 0; i < std::min(users.size(), datas.size()); ++i)
        rowTemplate->Instantiate(rowTemplate->Parent()).Add<RankItem>().init(&users[i], datas[i]);
    PageMgr::ClosePage<UIMask>();
}

void UICoinRankListView::getData(Delegate<> cb) {
    GameCenterManager::GetInstance().RequestCoinRankData(StoreThen(std::move(cb)));
}

void UILevelRankListView::getData(Delegate<> cb) {
    GameCenterManager::GetInstance().RequestLevelRankData(StoreThen(std::move(cb)));
}

void RankItem::Awake1() {
    const Node& row = GetNode();
    rankTxt = ComponentAt<Text>(row, "rankTxt");
    nameTxt = ComponentAt<Text>(row, "nameTxt");
    numTxt = ComponentAt<Text>(row, "numTxt");
    rankIcon = ComponentAt<Image>(row, "rankIcon");
    Icon = ComponentAt<Image>(row, "Icon");
    selfBg = row.Find("selfBg");
    parent = row.GetInParents<RankListView>();
}

void RankItem::init(const UserProfile* user, const Score& data) {
    // Fetches the references first, since the lines below write through them.
    Awake1();
    GetNode().SetActive(true);
    rankTxt->text = std::to_string(data.rank);
    if (user) nameTxt->text = user->userName;
    if (dynamic_cast<UICoinRankListView*>(parent.Get()))
        ExtendTool::FormatCoin(*numTxt, data.value, 2);
    else
        numTxt->text = data.formattedValue;

    // Rank 2 loads "UIAtlas/Rank/rank2", while rank 4 gets no sprite. The node is then switched by
    // the sprite and not by the rank, so a null sprite from the loader hides it too.
    rankIcon->sprite = data.rank <= kLastMedal
                           ? ResourceMgr::LoadSprite(Format("UIAtlas/Rank/rank{0}", data.rank))
                           : nullptr;
    rankIcon->GetNode().SetActive(rankIcon->sprite != nullptr);
    if (user && user->image) Icon->sprite = std::make_shared<Sprite>(user->image);
    selfBg->SetActive(data.userId == platform::services.leaderboards->LocalUser().id);
}
