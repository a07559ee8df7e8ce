/*
 * Writes the player's money and diamonds into two texts, counts them up when an event reports a
 * change, and punches the icons as fly-in pieces arrive. Two pairs of subscriptions run side by
 * side: OnEnable and OnDisable follow the fly-in's arrivals, while registerEvent and
 * unRegisterEvent, reached through Active and Hide, follow the amounts.
 */
#include "game/race/pages/ui_currency.h"

#include "game/data/events/event_manager.h"
#include "game/data/player/player_data_zelk.h"
#include "game/data/utility/extend_tool.h"
#include "game/race/race_mgr.h"

using namespace engine;

namespace {

constexpr float kMoneyCountTime = 0.2f;
constexpr float kDiamondDelay = 0.83f;
constexpr float kDiamondCountTime = 0.3f;
constexpr float kPunchTime = 0.2f;

// Kills the running punch and puts the scale back to 1 first. A punch cut off halfway would
// otherwise leave its scale behind, and the next one would start from there. The rest lambda keeps
// a reference to the node itself, so it stays valid after this call returns for as long as the
// node lives.
void Punch(Tween& running, Node& node, Vec3 strength) {
    const auto rest = [&node] { node.transform.SetLocalScale(Vec3(1)); };
    running.Kill();
    rest();
    running = Tween::PunchScale(node, strength, kPunchTime).OnComplete(rest);
}

// The parameters are taken by value because the routine goes on after its caller has returned. The
// text can be gone by the end of the wait, hence the check after it. The cast drops fractions:
// from 100 with a change of 5, the halfway value 2.5 shows as 102, and the last step shows 105.
Routine CountDiamonds(Ref<Text> text, int from, int change) {
    co_await Seconds(kDiamondDelay);
    if (!text) co_return;
    Tween::Between<double>(*text, 0, change, kDiamondCountTime, [text, from](double gained) {
        ExtendTool::FormatCoin(*text, from + static_cast<int64_t>(gained), 2);
    });
}

}  // namespace

ENGINE_TYPE(UICurrency, Component, MoneyText, DiamondText, MoneyTrans, DiamondTrans,
            DiamondIconTrans, MoneyIconTrans, MoneyEffectObj, moneyTextValue, diamondTextValue);

Ref<UICurrency>& UICurrency::Instance = GameStatic<Ref<UICurrency>>();

void UICurrency::OnEnable() {
    Refresh();
    MoneyEffectObj->SetActive(false);
    EventManager::Add(EventEnum::MoneyEffectPlayUpdate, this, &UICurrency::MoneyEffectPlayUpdate);
}

void UICurrency::OnDisable() {
    EventManager::Remove(EventEnum::MoneyEffectPlayUpdate, this,
                         &UICurrency::MoneyEffectPlayUpdate);
    MoneyEffectMgr::GetInstance().CloseMoneyEffect();
}

void UICurrency::registerEvent() {
    EventManager::Add(EventEnum::RefreshOwnMoneyText, this, &UICurrency::UpdateMoneyText);
    EventManager::Add(EventEnum::RefreshDiamondText, this, &UICurrency::UpdateDiamondText);
}

void UICurrency::unRegisterEvent() {
    EventManager::Remove(EventEnum::RefreshOwnMoneyText, this, &UICurrency::UpdateMoneyText);
    EventManager::Remove(EventEnum::RefreshDiamondText, this, &UICurrency::UpdateDiamondText);
}

void UICurrency::Refresh() {
    ExtendTool::FormatCoin(*MoneyText, Global::gPlayerData->nOwnMoney, 2);
    ExtendTool::FormatCoin(*DiamondText, Global::gPlayerData->iOwnDiamond, 2);
}

void UICurrency::UpdateMoneyText(const Decimal& oldMoneyData, const Decimal& changeMoneyData) {
    // Capturing by value copies both decimals, which arrive as references and may not outlive the
    // event. With 100 before and a change of 50, a share of 0.5 shows 125.
    Tween::Between(*this, 0.0f, 1.0f, kMoneyCountTime, [=, this](float share) {
        ExtendTool::FormatCoin(*MoneyText, oldMoneyData + changeMoneyData * Decimal(share), 2);
    });
    Punch(punchScale, MoneyText->GetNode(), moneyTextValue);
}

void UICurrency::UpdateDiamondText(int oldDiamond, int changeDiamond) {
    // The routine runs on RaceMgr and gets only the text and the numbers, so it doesn't need this
    // component.
    RaceMgr::Inst->StartRoutine(CountDiamonds(DiamondText, oldDiamond, changeDiamond));
}

void UICurrency::MoneyEffectPlayUpdate(MoneyType type) {
    if (type == MoneyType::Money)
        PlayMoneyIconScaleAnimation();
    else
        PlayDiamondIconScaleAnimation();
}

void UICurrency::PlayMoneyIconScaleAnimation() {
    Punch(moneyScale, *MoneyIconTrans, diamondTextValue);
}

void UICurrency::PlayDiamondIconScaleAnimation() {
    Punch(diamondScale, *DiamondIconTrans, diamondTextValue);
}
