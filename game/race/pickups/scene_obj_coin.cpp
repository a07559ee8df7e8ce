/*
 * Moves a group of pickups through its states, from hidden placement to collection and back to the
 * pool. Init places the group and hides its items, and Prepare shows them. The next update that
 * finds a player car sorts the items by distance and sets the group working. From then on each
 * update during play spins the visible items, collects those in reach and looks for the moment
 * when none lies ahead. Once the car is far enough away the group turns Invail, which is what lets
 * SceneObjMgr use it again.
 */
#include "game/race/pickups/scene_obj_coin.h"

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/base/describe.h"
#include "engine/base/time.h"
#include "game/data/text_tables/excel_conf.h"
#include "game/data/utility/extend_tool.h"
#include "game/race/car/car_mgr.h"
#include "game/race/pickups/power_up_mgr.h"
#include "game/race/pickups/scene_obj_mgr.h"
#include "game/race/race_mgr.h"

using namespace engine;

namespace {

constexpr int kValueFollowsEarnings = -1;
// About 101.5 degrees from the heading, so an item just behind the car's side still counts as
// ahead. Six to the side and one back gives -0.16, ahead; three to the side and one back gives
// -0.32, behind.
constexpr float kBehindBelowCosine = -0.2f;
constexpr float kEffectSeconds = 1;
constexpr Vec3 vOne{1, 1, 1}, vZero{0, 0, 0};  ///< The scale of an item that is shown, and hidden.

void Hide(const SceneObjItemDesc& item) { item.Trans->transform.SetLocalScale(vZero); }

// The angle is restored because spinning has turned the item since it was last shown.
void Show(const SceneObjItemDesc& item) {
    item.Trans->transform.SetLocalScale(vOne);
    item.Trans->transform.SetLocalEuler(item.vAngle);
}

}  // namespace

ENGINE_TYPE(SceneObjCoin, Component);

SceneObjCoin* SceneObjCoin::Create(const SceneObjDesc& desc, Node& parent, Vec3 position) {
    const auto stored = Resources::Load<Template>(cfg_prefabPath + desc.Name);
    if (!stored) return nullptr;
    auto& group = ExtendTool::AddMissingComponent<SceneObjCoin>(stored->Instantiate(&parent));
    group.Init(desc, position);
    return &group;
}

void SceneObjCoin::Init(const SceneObjDesc& desc, Vec3 position) {
    vBasePos = position;
    GetTransform().SetPosition(position + desc.RelativePos);
    GetTransform().SetEuler(desc.RelativeAngle);
    m_desc = desc;
    // Gathered just once: on reuse the items have been spun, and reading them again would lose the
    // template's angles.
    if (m_ItemList.empty()) {
        GetNode().Walk([this](Node& node) {
            if (node.tag == cfg_ObjTag)
                m_ItemList.push_back({.Trans = node, .vAngle = node.transform.LocalEuler()});
        });
    }
    // Read after the group has been moved, since these are world positions.
    for (SceneObjItemDesc& item : m_ItemList) item.vPos = item.Trans->transform.Position();
    m_CoinParam = Decimal(Excel_Conf::GetConfigFloatValue(Excel_Conf::sceneobj_CoinParam));
    SetState(SceneObjState::Init);
}

void SceneObjCoin::SetState(SceneObjState state) {
    // Entering the current state again does nothing.
    if (std::exchange(m_eState, state) == state) return;
    switch (state) {
        case SceneObjState::Invail:
        case SceneObjState::Init: std::ranges::for_each(m_ItemList, Hide); break;
        case SceneObjState::Prepare: std::ranges::for_each(m_ItemList, Show); break;
        case SceneObjState::Working:
            m_bNeedDisappear = false;
            // An empty group is freed at once, so CollectAroundCar can rely on a last item.
            if (m_ItemList.empty()) SetState(SceneObjState::Invail);
            break;
        case SceneObjState::Pause: break;
    }
}

void SceneObjCoin::OnUpdate() {
    if (m_eState == SceneObjState::Prepare)
        WatchCar();
    else if (m_eState == SceneObjState::Working && RaceMgr::Inst->IsPlaying && m_PlayerCar)
        CollectAroundCar();
}

void SceneObjCoin::WatchCar() {
    m_PlayerCar = CarMgr::GetInstance().PlayerCar();
    // Without a car the group stays in Prepare and tries again at the next update.
    if (!m_PlayerCar) return;
    const Vec3 vCurCarPos = m_PlayerCar->position();
    std::ranges::sort(m_ItemList, {},
                      [vCurCarPos](auto& item) { return glm::distance(item.vPos, vCurCarPos); });
    SetState(SceneObjState::Working);
}

void SceneObjCoin::CollectAroundCar() {
    const Vec3 vCurCarPos = m_PlayerCar->position();
    const Vec3 vCurCarFwd = m_PlayerCar->GetTransform().Forward();
    // The last item was the farthest when the list was sorted. Distance alone does not tell ahead
    // from behind, hence the flag, which an earlier update has set.
    if (m_bNeedDisappear && glm::distance(m_ItemList.back().vPos, vCurCarPos) >= cfg_DisAppearDis)
        return SetState(SceneObjState::Invail);

    // True once the car has passed the start of the tile group, measured along its heading. With
    // the start at 100, a car at 90 gives 10 and collects nothing yet; at 101 it gives -1.
    const bool pastBase = glm::dot(vBasePos - vCurCarPos, vCurCarFwd) <= 0;
    const Quat spin = AroundAxis(SceneObjItemDesc::cfg_fRotateSpeed * Time::Delta(), kForward);
    bool anyAhead = false;
    for (const SceneObjItemDesc& item : m_ItemList) {
        Transform& transform = item.Trans->transform;
        // A scale of zero marks an item as collected, so it is not counted twice.
        if (transform.LocalScale().x <= 0) continue;
        transform.SetLocalRotation(transform.LocalRotation() * spin);
        if (pastBase && glm::distance(item.vPos, vCurCarPos) <= m_desc.Dis)
            Collect(item);
        else if (!pastBase ||
                 glm::dot(Normalized(item.vPos - vCurCarPos), vCurCarFwd) >= kBehindBelowCosine)
            anyAhead = true;
    }
    if (!anyAhead) m_bNeedDisappear = true;
}

// A coin group with Param 50 adds 50 for each item, while -1 adds the configured factor times the
// current earnings.
void SceneObjCoin::Collect(const SceneObjItemDesc& item) const {
    if (m_desc.Type == kDiamondPickup)
        SceneObjMgr::AddDiamond(m_desc.Param);
    else if (m_desc.Type == kCoinPickup && m_desc.Param == kValueFollowsEarnings)
        SceneObjMgr::AddCoin(m_CoinParam * PowerUpMgr::CarAllEarnings);
    else if (m_desc.Type == kCoinPickup)
        SceneObjMgr::AddCoin(m_desc.Param);
    SceneObjMgr::GetInstance().CreateEffect(m_desc.Type, item.vPos, kEffectSeconds);
    Hide(item);
}
