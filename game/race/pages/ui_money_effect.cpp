/*
 * Plays a burst of icons and then flies them one after another to a target in the world. Active
 * takes the request and starts the burst animation; a timer then hands over to a routine that
 * launches the icons at intervals. OnArrived counts them in, and the last one shows the arrival
 * effect and starts the routine that reports completion and closes the page. The counter is shared
 * by all flights and goes back to zero for the next showing.
 */
#include "game/race/pages/ui_money_effect.h"

#include "game/data/events/event_manager.h"
#include "game/data/text_tables/excel_conf.h"
#include "game/data/timers/timer_mgr.h"
#include "game/race/pages/toolkit/page_mgr.h"
#include "game/race/race_mgr.h"
#include "game/race/resource_mgr.h"

using namespace engine;

namespace {
constexpr float kArrivalEffectTime = 0.54f;
}

UIMoneyEffect::UIMoneyEffect() : UIPage(UIType::PopUp, UIMode::DoNothing) {
    uiPath = "UIPrefab/UIMoneyEffect";
}

void UIMoneyEffect::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    registerCompents();
}

void UIMoneyEffect::registerCompents() {
    m_MoneyEffectTrans = FindChild("UIHuoBi");
    // The list and m_MaxCount both come from the children of this node, so an index below
    // m_MaxCount is valid in the list.
    for (const auto& icon : m_MoneyEffectTrans->Children())
        m_MoneyEffectChildList.push_back({*icon, icon->Get<Image>()});
    m_MaxCount = m_MoneyEffectTrans->ChildCount();
    m_Animator = m_MoneyEffectTrans->Get<Animator>();

    intervalTime = Excel_Conf::GetConfigFloatValue(Excel_Conf::money_move_interval_time);
    moveTime = Excel_Conf::GetConfigFloatValue(Excel_Conf::money_move_time);
    money_delay_time = Excel_Conf::GetConfigFloatValue(Excel_Conf::money_delay_time);

    m_MoneyEffectObj = LoadArrivalEffect("MoneyEffect_gold");
    m_DiamondEffectObj = LoadArrivalEffect("MoneyEffect_diamond");
}

Node* UIMoneyEffect::LoadArrivalEffect(std::string_view effectName) const {
    Node* effect = ResourceMgr::LoadEffect(effectName);
    Util::SetParent(effect, pageObject);
    // Kept hidden until the last icon has landed.
    if (effect) effect->SetActive(false);
    return effect;
}

void UIMoneyEffect::Active() {
    UIPage::Active();
    // The page data must hold a Request, or the cast throws.
    const auto request = std::any_cast<Request>(m_data);
    m_TargetPosition = request.target;
    m_MoneyType = request.type;

    const auto sprite = ResourceMgr::LoadSprite(
        m_MoneyType == MoneyType::Money ? "UIAtlas/Common/money" : "UIAtlas/Common/diamond");
    for (const MoneyEffectData& icon : m_MoneyEffectChildList) icon.m_Icon->sprite = sprite;
    for (const auto& effect : {m_MoneyEffectObj, m_DiamondEffectObj})
        if (effect) effect->transform.SetPosition({m_TargetPosition, 0});

    // StartTweenMoney switched the animator off during the last showing, so it has to be enabled
    // before it can play again.
    m_Animator->SetEnabled(true);
    m_Animator->Play("UIHuoBi");
    TimerMgr::Instance()->AddTimer("DelayHide", money_delay_time,
                                   {this, &UIMoneyEffect::StartTweenMoney});
}

// Hides the arrival effect left active by an earlier showing.
void UIMoneyEffect::Refresh() {
    for (const auto& effect : {m_MoneyEffectObj, m_DiamondEffectObj})
        if (effect) effect->SetActive(false);
}

void UIMoneyEffect::StartTweenMoney() {
    // Stops the animator first, so that it can't overwrite the positions and scales the flights
    // set.
    m_Animator->SetEnabled(false);
    RaceMgr::Inst->StartRoutine(PlayMoneyAnimation());
}

// Icon number i, counted from 0, leaves i intervals after the first. With ten icons, the last
// lands nine intervals plus one moveTime after the start.
Routine UIMoneyEffect::PlayMoneyAnimation() {
    for (int index = 0; index < m_MaxCount; ++index) {
        FlyMoneyEffect(index);
        co_await Seconds(intervalTime);
    }
}

void UIMoneyEffect::FlyMoneyEffect(int index) {
    Node& icon = *m_MoneyEffectChildList[index].Trans;
    icon.transform.SetLocalScale(scale);
    const auto place = [&icon](Vec2 position) { icon.transform.SetPosition({position, 0}); };
    // Each flight starts at the world's origin, wherever the burst left the icon.
    Tween::Between(icon, Vec2(0), m_TargetPosition, moveTime, place)
        .WithEase(Ease::Linear)
        .OnComplete([this, &icon] {
            // Shrinks the landed icon to nothing, so that it doesn't lie on the target while the
            // others are still flying.
            icon.transform.SetLocalScale(Vec3(0));
            OnArrived();
        });
}

void UIMoneyEffect::OnArrived() {
    ++m_CurPlayCount;
    EventManager::Trigger(EventEnum::MoneyEffectPlayUpdate, m_MoneyType);
    // Every arrival raises the update event, the last one included; only the last goes on from
    // here.
    if (m_CurPlayCount < m_MaxCount) return;

    m_CurPlayCount = 0;
    if (Node* effect = m_MoneyType == MoneyType::Money ? m_MoneyEffectObj : m_DiamondEffectObj)
        effect->SetActive(true);
    RaceMgr::Inst->StartRoutine(PlayCompleteEffect());
}

Routine UIMoneyEffect::PlayCompleteEffect() {
    co_await Seconds(kArrivalEffectTime);
    // Raised while the page is still open, so listeners run before it closes.
    EventManager::Trigger(EventEnum::MoneyEffectPlayComplete);
    Close();
}

void MoneyEffectMgr::ShowMoneyEffect(Vec2 targetPos, MoneyType type) {
    PageMgr::ShowPage<UIMoneyEffect>(UIMoneyEffect::Request{targetPos, type});
}

void MoneyEffectMgr::CloseMoneyEffect() { PageMgr::ClosePage<UIMoneyEffect>(); }
