/*
 * Lets the player choose a number of tokens and buy them. The buttons, the text field and the hold
 * timers change CurDaiBi and then call ChangeValue, which redraws the number and the cost and
 * decides whether the exchange button works. Holding plus or minus steps once, then repeats on a
 * timer until the release, the limit or Hide.
 */
#include "game/legacy/pages/offers/ui_exchange.h"

#include "engine/base/text.h"
#include "game/data/player/player_data_zelk.h"
#include "game/data/timers/timer_mgr.h"
#include "game/data/utility/extend_tool.h"
#include "game/garage/forms/event_trigger_listener.h"

using namespace engine;

namespace {

constexpr int kTokenPrice = 10000;
// The timers are stopped by name, so each direction needs its own: releasing one button leaves the
// other's timer alone.
constexpr std::string_view kAddTimer = "ExchangeAddKey";
constexpr std::string_view kMinusTimer = "ExchangeMinusKey";
constexpr float kRepeat = 0.1f;

// 25000 money buys 2 tokens, and less than 10000 buys 0.
Decimal Affordable() { return (Global::gPlayerData->nOwnMoney / kTokenPrice).Floor(); }

}  // namespace

UIExchange::UIExchange() : UIPage(UIType::PopUp, UIMode::DoScale) {
    alphaBackground = UIAlphaBackground::DoAlpha;
    uiPath = "UIPrefab/UIExchange";
}

void UIExchange::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    Translate("Content/titleText", "CoinExchange");
    Translate("Content/centerNode/exchangeBtn/Text", "Exchange");
    Translate("Content/centerNode/minBtn/Text", "min");
    Translate("Content/centerNode/maxBtn/Text", "max");
    m_CloseBtn = RegistBtnAndClick("Content/CloseBtn", &UIExchange::OnBtnClose);
    m_MinBtn = RegistBtnAndClick("Content/centerNode/minBtn", &UIExchange::OnBtnMin);
    m_MaxBtn = RegistBtnAndClick("Content/centerNode/maxBtn", &UIExchange::OnBtnMax);
    m_ExchangeBtn = RegistBtnAndClick("Content/centerNode/exchangeBtn", &UIExchange::OnBtnExchange);
    BindHold("Content/centerNode/minusBtn", &UIExchange::OnMinusDown, &UIExchange::OnMinusUp);
    BindHold("Content/centerNode/addBtn", &UIExchange::OnAddDown, &UIExchange::OnAddUp);
    m_ConsumeText = RegistCompent<Text>("Content/centerNode/consumeImage/consumeText");
    m_ValueText = RegistCompent<InputField>("Content/centerNode/ValueText");
    m_ValueText->onEndEdit.Connect(this, &UIExchange::onEndEdit);
}

void UIExchange::BindHold(std::string_view path, Handler down, Handler up) {
    Node* button = FindChild(path);
    if (!button) return;
    EventTriggerListener::Get(*button).onDown.Connect(this, down);
    EventTriggerListener::Get(*button).onUp.Connect(this, up);
}

void UIExchange::Hide() {
    UIPage::Hide();
    // If the page closed while a button was held, its timer would otherwise go on stepping the
    // number.
    TimerMgr::Instance()->Destroy(kAddTimer);
    TimerMgr::Instance()->Destroy(kMinusTimer);
}

void UIExchange::Choose(const Decimal& tokens) {
    // The lower limit is applied last, so a player who can afford 0 still sees 1. ChangeValue then
    // finds the cost of 10000 too high and disables the exchange button.
    CurDaiBi = std::max(Decimal(1), std::min(tokens, Affordable()));
    ChangeValue();
}

void UIExchange::ChangeValue() {
    const Decimal cost = CurDaiBi * kTokenPrice;
    ExtendTool::FormatCoin(*m_ValueText, CurDaiBi, 0);
    ExtendTool::FormatCoin(*m_ConsumeText, cost, 2);
    m_ExchangeBtn->interactable = Global::gPlayerData->JudgeMoneyIsFull(cost);
}

void UIExchange::onEndEdit(const std::string& str) {
    // The leading 0 turns an empty field into 0, which Choose raises to 1, and "1,250" is read as
    // 1250. Digits that can't be parsed count as the largest Decimal, which Choose cuts to what
    // the player can afford.
    std::string digits = "0";
    std::ranges::copy_if(str, std::back_inserter(digits), IsDigit);
    Choose(Decimal::TryParse(digits).value_or(Decimal::Max()));
}

void UIExchange::OnBtnMinus() {
    CurDaiBi = std::max(Decimal(1), CurDaiBi - 1);
    ChangeValue();
}

void UIExchange::OnBtnMax() { Choose(Affordable()); }

void UIExchange::OnAddDown(Node&) {
    PlayClickSound();
    if (CurDaiBi >= Affordable()) return;
    OnBtnAdd();
    TimerMgr::Instance()->AddTimerRepeat(kAddTimer, kRepeat, {this, &UIExchange::StepUp});
}

void UIExchange::StepUp() {
    OnBtnAdd();
    if (CurDaiBi >= Affordable()) TimerMgr::Instance()->Destroy(kAddTimer);
}

void UIExchange::OnAddUp(Node&) { TimerMgr::Instance()->Destroy(kAddTimer); }

void UIExchange::OnMinusDown(Node&) {
    PlayClickSound();
    if (CurDaiBi <= 1) return;
    OnBtnMinus();
    TimerMgr::Instance()->AddTimerRepeat(kMinusTimer, kRepeat, {this, &UIExchange::StepDown});
}

void UIExchange::StepDown() {
    OnBtnMinus();
    if (CurDaiBi <= 1) TimerMgr::Instance()->Destroy(kMinusTimer);
}

void UIExchange::OnMinusUp(Node&) { TimerMgr::Instance()->Destroy(kMinusTimer); }

void UIExchange::OnBtnExchange() {
    PlayerData_zelk& player = *Global::gPlayerData;
    const Decimal cost = CurDaiBi * kTokenPrice;
    // Checks again, since the money may have changed after ChangeValue last set the button.
    if (!player.JudgeMoneyIsFull(cost)) return;
    player.ChangeDaiBi(CurDaiBi);
    player.ConsumeMoney(cost);
    // The number stays as chosen. After 2 tokens are bought out of 25000, the 5000 left doesn't
    // cover another 20000, so this turns the button off.
    ChangeValue();
}
