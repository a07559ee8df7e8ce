/*
 * Keeps pools of pickup groups and collection effects, filled at construction and enlarged
 * whenever a request finds nothing free. A group is free in the state Invail, an effect when its
 * time has run out. Neither is destroyed here; both are placed anew. Start, Pause and Finish drive
 * the groups by changing their states in bulk.
 */
#include "game/race/pickups/scene_obj_mgr.h"

#include "game/data/text_tables/table_mgr.h"
#include "game/data/utility/extend_tool.h"
#include "game/race/resource_mgr.h"

using namespace engine;

namespace {

const Vec3 vCachePos{9999};  ///< Out of sight.

}  // namespace

SceneObjMgr::SceneObjMgr()
    : m_SceneObjRoot(Node::Create("SceneObj")),
      m_SceneObjEffectRoot(Node::Create("SceneObjEffect")) {
    for (int i = 0; i < cfg_EffectCacheCount; ++i) AddEffect(kCoinPickup);
    for (int i = 0; i < cfg_EffectCacheCount / 2; ++i) AddEffect(kDiamondPickup);
    for (const SceneObjDesc& desc : Game::TableMgr::GetInstance().GetSceneObjDescList())
        for (int i = 0; i < cfg_SceneObjCache; ++i) AddGroup(desc, vCachePos);
    // New groups come out of Init hidden but not free. Without this, CreateSceneObj would never
    // pick them and Start would show them.
    Finish();
}

void SceneObjMgr::CreateCoin(int gridGroupId, Vec3 vStartPos, bool Run) {
    for (int id : Game::TableMgr::GetInstance().GetGridGroupDesc(gridGroupId).SceneObjIDs)
        CreateSceneObj(id, vStartPos, Run);
}

void SceneObjMgr::CreateSceneObj(int id, Vec3 vStartPos, bool Run) {
    // Ids of zero or below place nothing.
    if (id <= 0) return;
    const SceneObjDesc& desc = Game::TableMgr::GetInstance().GetSceneObjDesc(id);
    // The row must match too, because a group's items come from that row's template.
    const auto free = std::ranges::find_if(m_List, [&](const SceneObjCoin* group) {
        return group->GetState() == SceneObjState::Invail && group->Desc().ID == desc.ID;
    });
    SceneObjCoin* group = free == m_List.end() ? nullptr : free->Get();
    if (group)
        group->Init(desc, vStartPos);
    else
        group = AddGroup(desc, vStartPos);
    // The group is null if its template could not be loaded.
    if (group && Run) group->SetState(SceneObjState::Prepare);
}

void SceneObjMgr::Pause(bool pause) {
    // Groups in other states are left alone, so resuming wakes just those that were paused.
    if (pause)
        ChangeAll(SceneObjState::Working, SceneObjState::Pause);
    else
        ChangeAll(SceneObjState::Pause, SceneObjState::Working);
}

void SceneObjMgr::Finish() {
    for (SceneObjCoin* group : m_List) group->SetState(SceneObjState::Invail);
}

SceneObjEffect* SceneObjMgr::CreateEffect(int type, Vec3 position, float delay) {
    // EffectsOf treats whatever is not a coin as a diamond, so other types must be turned away
    // here.
    if (type != kCoinPickup && type != kDiamondPickup) return nullptr;
    const Effects& effects = EffectsOf(type);
    const auto free = std::ranges::find_if(effects, &SceneObjEffect::IsFree);
    SceneObjEffect* effect = free == effects.end() ? AddEffect(type) : free->Get();
    if (effect) effect->Play(position, delay);
    return effect;
}

SceneObjCoin* SceneObjMgr::AddGroup(const SceneObjDesc& desc, Vec3 position) {
    SceneObjCoin* group = SceneObjCoin::Create(desc, *m_SceneObjRoot, position);
    // Failed groups stay out of the list, which the loops here go through without a null check.
    if (group) m_List.emplace_back(group);
    return group;
}

SceneObjEffect* SceneObjMgr::AddEffect(int type) {
    Node* node = ResourceMgr::LoadEffect(
        type == kCoinPickup ? cfg_CoinEffectName : cfg_DiamondEffectName, m_SceneObjEffectRoot);
    if (!node) return nullptr;
    node->SetActive(true);
    // A new effect counts as free, yet its node stays on until it has been played once, so it is
    // parked out of sight.
    node->transform.SetPosition(vCachePos);
    return EffectsOf(type).emplace_back(ExtendTool::AddMissingComponent<SceneObjEffect>(*node));
}

void SceneObjMgr::ChangeAll(SceneObjState from, SceneObjState to) {
    for (SceneObjCoin* group : m_List)
        if (group->GetState() == from) group->SetState(to);
}
