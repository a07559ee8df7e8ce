/*
 * Drives the garage screen: it puts the player's level, gold and diamonds on display, answers the
 * buttons and game events, and stages the guide's overlays. Opening wires the buttons, subscribes
 * to the events and refreshes the texts; closing takes the subscriptions back. Between the two,
 * OnTick keeps the speed-up button and the guide's hand up to date. Amounts are not written while
 * the form is hidden, so OnEnable catches up from the stored ones. Showing a guide step sets
 * m_GuideTarget and adds components to the target, and the matching Hide method must run to remove
 * them.
 */
#include "game/garage/forms/menu_form.h"

#include "engine/base/describe.h"
#include "engine/canvas/events/raycaster.h"
#include "framework/core/fsm/procedure_mod.h"
#include "framework/core/log.h"
#include "framework/core/utility/vandor_extension.h"
#include "game/data/assets/sound_extension.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/player_data_module.h"
#include "game/data/tables/number_utility.h"
#include "game/garage/forms/daily_tasks.h"
#include "game/garage/forms/form_texts.h"
#include "game/garage/forms/ui_extension.h"
#include "game/garage/merge_master.h"
#include "game/garage/race_starter.h"

using namespace Bastrel::VandorExtension;
using Bastrel::Mod;
using engine::Node;

namespace {

constexpr float kDiamondFlightSeconds = 1.5f;
constexpr float kCelebrationSeconds = 7;
// The name under which the celebration is started, so that OnCarUpgrade and OnClose can stop it
// before its time is up.
constexpr const char* kCelebration = "OnCarLevelUp";

/// From this race level on, the diamonds that a race paid fly to the bar.
constexpr int kFirstLevelWithDiamondFlight = 4;

PlayerDataModule& Player() { return PlayerDataModule::Get(); }
PlayerAssetsDataModule& Assets() { return PlayerAssetsDataModule::Get(); }

void Click() { SoundExtension::PlayUISound(UISoundId::kClick); }

void OpenWithClick(UIFormId form) {
    UIExtension::OpenUIForm(form);
    Click();
}

/// The two spaces on which the guide teaches merging.
std::array<Node*, 2> GuideSpaces() {
    // Dereferences the board and its first two spaces, so the merge step can be shown or hidden
    // only while both exist.
    const ParkingManager& parking = *MergeMaster::instance->m_ParkingManager;
    return {&parking.GetSpace(0)->GetNode(), &parking.GetSpace(1)->GetNode()};
}

}  // namespace

ENGINE_TYPE(MenuForm, CanvasForm, m_BtnSpeedUp, m_BtnGetCar, m_BtnShop, m_BtnSettings, m_BtnSign,
            m_BtnWheel, m_BtnTimePop, m_BtnTaskPop, m_BtnSelectCar, m_BtnEnterLevel, m_TxtTimeProp,
            m_TxtTask, m_TxtSign, m_TxtWhel, m_TxtStartGame, m_TxtShop, TaskRedPoint,
            m_RectTranMergeSpace, m_TranDelete, m_TranCenter, m_TranPreviewRoot, m_RecycleLight,
            m_TxtLevel, m_TxtGoldCoin, m_TxtDiamond, m_TxtGoldCoinSpeed, m_TxtBuff, m_TxtGameLevel,
            m_TxtSpeedUpBtn, m_TxtBuyPrice, m_ImgExp, m_TxtBuyIcon, m_TxtBuyBgEnable,
            m_TxtBuyBgDisable, m_TxtAnim, m_AnimGold, m_AnimDiamond, m_AnimCollectionDepot,
            m_GiftAnim, m_GiftText, m_GiftIcon, m_GiftIconCar, m_GiftIconSpeedup, m_GiftIconGold,
            m_LevelUpParticles, m_GuideBg, m_GuideAnim, m_GuideHint, m_TxtGuide,
            TutorialCoverImage);

void MenuForm::OnInit(const std::any& userData) {
    CanvasForm::OnInit(userData);
    SetDiamond(std::to_string(Assets().Diamond));
}

void MenuForm::OnOpen(const std::any& userData) {
    CanvasForm::OnOpen(userData);
    Wire(*m_BtnSpeedUp, &MenuForm::SpeedUpOnClickHandler);
    Wire(*m_BtnGetCar, &MenuForm::GetCarOnClickHandler);
    Wire(*m_BtnShop, &MenuForm::ShopOnClickHandler);
    Wire(*m_BtnSettings, &MenuForm::SettingsOnClickHandler);
    Wire(*m_BtnSign, &MenuForm::SignOnClickHandler);
    Wire(*m_BtnWheel, &MenuForm::WheelOnClickHandler);
    Wire(*m_BtnTimePop, &MenuForm::TimepopOnClickHandler);
    Wire(*m_BtnTaskPop, &MenuForm::TaskPopOnClick);
    Wire(*m_BtnSelectCar, &MenuForm::SelectCarOnClickHandler);
    Wire(*m_BtnEnterLevel, &MenuForm::EnterLevelOnClickHandler);
    Mod::Event->Subscribe(this, &MenuForm::OnLevelUpgrade);
    Mod::Event->Subscribe(this, &MenuForm::OnExpAdd);
    Mod::Event->Subscribe(this, &MenuForm::OnCurrencyChange);
    Mod::Event->Subscribe(this, &MenuForm::OnCarUpgrade);

    RefreshForm();
    // A celebration that OnClose cut short never reached its own stop, so the particles are
    // silenced here.
    PlayCarLevelUpEffect(false);
    TutorialCoverImage->GetNode().SetActive(false);
    RefreshRedPoint();
}

// Mirrors the subscriptions of OnOpen. A handler added there needs its counterpart here, or events
// would still reach the closed form.
void MenuForm::OnClose(const std::any& userData) {
    Mod::Event->Unsubscribe(this, &MenuForm::OnLevelUpgrade);
    Mod::Event->Unsubscribe(this, &MenuForm::OnExpAdd);
    Mod::Event->Unsubscribe(this, &MenuForm::OnCurrencyChange);
    Mod::Event->Unsubscribe(this, &MenuForm::OnCarUpgrade);
    CanvasForm::OnClose(userData);
    StopRoutine(kCelebration);
}

// A null CachedTransform means that the form is not initialised yet, and the amounts are then left
// alone. Since SetDiamond ignores a hidden form, the text still holds the number from before the
// hide. If it differs from the stored amount, diamonds changed in the meantime, and the flight is
// played with the new number following it.
void MenuForm::OnEnable() {
    if (const bool initialised = CachedTransform != nullptr; initialised) {
        SetGoldCoin(Assets().Gold.ToString());
        const std::string diamonds = std::to_string(Assets().Diamond);
        if (Player().GameLevel() >= kFirstLevelWithDiamondFlight &&
            m_TxtDiamond->text != diamonds) {
            StartRoutine(DelaySetDiamond(diamonds));
            PlayDiamondAnim();
        }
        TutorialCoverImage->GetNode().SetActive(false);
    }
    RefreshRedPoint();
}

// Does nothing until the board reports itself initialised. The guide is placed again on each tick,
// so the hand stays on a target that moves.
void MenuForm::OnTick(float, float) {
    if (!MergeMaster::instance || !MergeMaster::instance->IfInited()) return;
    RefreshSpeedUp();
    PlaceGuide();
}

// What it shows

void MenuForm::RefreshForm() {
    m_TxtSign->text = Localized(FormText::SignIn);
    m_TxtWhel->text = Localized(FormText::Wheel);
    m_TxtTimeProp->text = Localized(FormText::Exchange);
    m_TxtShop->text = Localized(FormText::Shop);
    m_TxtStartGame->text = Localized(FormText::Race);
    m_TxtTask->text = Localized(FormText::Tasks);
    SetLevel(std::to_string(Player().LVL()));
    SetExp(Player().EXPPercent());
    SetGoldCoin(Assets().Gold.ToString());
    StartRoutine(DelaySetDiamond(std::to_string(Assets().Diamond)));
    SetGameLevel(std::to_string(Player().GameLevel()));
}

// Shows the remaining time in minutes and seconds: 125 seconds give 2 and 5, shown as 02:05. There
// is no hour part, so 3700 seconds read 61:40.
void MenuForm::RefreshSpeedUp() {
    PlayerAssetsDataModule& assets = Assets();
    if (assets.CheckSpeedUp()) {
        const int seconds = assets.SpeedUpRestSec();
        return SetSpeedUpBtn(engine::Format("{0:00}:{1:00}", seconds / 60, seconds % 60));
    }
    // IfSpeedUp can still be set when CheckSpeedUp already says no; the speed-up is then ended
    // from this tick, before the button returns to its offer.
    if (assets.IfSpeedUp) assets.EndSpeedUp();
    SetSpeedUpBtn("x3");
}

void MenuForm::SetGameLevel(const std::string& level) {
    m_TxtGameLevel->text = Localized(FormText::RaceLevel, level);
}

void MenuForm::SetGoldCoin(const std::string& gold) {
    if (!GetNode().IsActive()) return;
    m_TxtGoldCoin->text = NumberUtility::BigIntegerFormat(gold, 4);
    m_TxtAnim->Play();
}

void MenuForm::SetDiamond(const std::string& diamonds) {
    if (GetNode().IsActive()) m_TxtDiamond->text = diamonds;
}

// Takes the text by value because the routine outlives the call that starts it; a reference to the
// caller's temporary would dangle after the wait. SetDiamond checks the node again at the end, so
// a form hidden during the wait keeps its old number.
engine::Routine MenuForm::DelaySetDiamond(std::string diamonds) {
    co_await engine::Seconds(kDiamondFlightSeconds);
    SetDiamond(diamonds);
}

void MenuForm::SetBuyBtnState(bool enable) {
    m_TxtBuyBgEnable->GetNode().SetActive(enable);
    m_TxtBuyBgDisable->GetNode().SetActive(!enable);
}

// The images for car, speed-up and gold only lend their sprites to m_GiftIcon. Icon and text are
// set before the trigger, so the animation does not start with the previous gift.
void MenuForm::PlayGiftAnim(const std::string& info, GiftType type) {
    switch (type) {
        case GiftType::Car: m_GiftIcon->sprite = m_GiftIconCar->sprite; break;
        case GiftType::SpeedUp: m_GiftIcon->sprite = m_GiftIconSpeedup->sprite; break;
        case GiftType::Gold: m_GiftIcon->sprite = m_GiftIconGold->sprite; break;
    }
    m_GiftText->text = info;
    m_GiftAnim->Trigger("Gift");
}

void MenuForm::PlayCarLevelUpEffect(bool play) {
    for (engine::ParticleSystem* particles : m_LevelUpParticles) {
        if (play)
            particles->Play();
        else
            particles->Stop();
    }
}

engine::Routine MenuForm::OnCarLevelUp() {
    PlayCarLevelUpEffect(true);
    co_await engine::Seconds(kCelebrationSeconds);
    PlayCarLevelUpEffect(false);
}

// The red point is optional; a form without one skips the check.
void MenuForm::RefreshRedPoint() {
    if (TaskRedPoint) TaskRedPoint->SetActive(CanShowTaskRedPoint());
}

// A new day is enough by itself, because the stored record still describes an earlier one.
// Otherwise one task that is done but unclaimed lights the point: with play and win claimed and
// merge done, merge alone does it.
bool MenuForm::CanShowTaskRedPoint() {
    using namespace DailyTasks;
    const DailyTaskInfo info = PrefsUtility::GetDailyTaskInfo();
    if (IsNewDay(info)) return true;
    return std::ranges::any_of(std::array{kPlay, kWin, kMerge, kTotal}, [&](Task task) {
        return IsDone(info, task) && !IsClaimed(info, task);
    });
}

// Buttons

void MenuForm::SpeedUpOnClickHandler() {
    // The form opens only when no speed-up is running, but the click sounds either way.
    if (!Assets().IfSpeedUp) UIExtension::OpenUIForm(UIFormId::SpeedUpForm);
    Click();
}

void MenuForm::GetCarOnClickHandler() {
    MergeMaster::instance->BuyRecommendCarClick();
    Click();
}

void MenuForm::ShopOnClickHandler() { OpenWithClick(UIFormId::ShopForm); }
void MenuForm::SignOnClickHandler() { OpenWithClick(UIFormId::SignForm); }
void MenuForm::WheelOnClickHandler() { OpenWithClick(UIFormId::LotteryForm); }
void MenuForm::TimepopOnClickHandler() { OpenWithClick(UIFormId::DiamondToGoldForm); }
void MenuForm::TaskPopOnClick() { OpenWithClick(UIFormId::MenuTaskForm); }

void MenuForm::SelectCarOnClickHandler() {
    Bastrel::Log::Info("SelectCarOnClickHandler");
    OpenWithClick(UIFormId::SelectCarForm);
}

void MenuForm::EnterLevelOnClickHandler() {
    // A race can start only from the garage procedure, so a tap that arrives after the procedure
    // has changed is ignored.
    if (!dynamic_cast<GarageProcedure*>(Mod::Procedure->Current())) return;
    Click();
    RaceStarter::current->HideGarageCamera();
    if (MergeMaster::instance->m_GuideManager->InGuide()) {
        // The dimming and the lifted button are separate, so both are undone before the race
        // starts.
        HideGuide();
        HideGuideEnterLevel();
    }
    RaceStarter::current->StartGame();
}

// Events

void MenuForm::OnLevelUpgrade(const LevelUpgradeEventArg& event) {
    SetLevel(std::to_string(event.Level));
    SetExp(Player().EXPPercent());
}

void MenuForm::OnExpAdd(const ExpAddEventArg&) { SetExp(Player().EXPPercent()); }

void MenuForm::OnCurrencyChange(const OnCurrencyChangeEventArg& event) {
    // A hidden form skips the update; OnEnable reads the stored amounts when it returns.
    if (!GetNode().IsActive()) return;
    SetGoldCoin(event.GoldNum);
    StartRoutine(DelaySetDiamond(event.DiamondNum));
    RefreshRedPoint();
}

void MenuForm::OnCarUpgrade(const OnCarShowEffectEventArgs&) {
    // The earlier celebration must go first, or its pending stop would cut the new one short: with
    // a second upgrade after 5 seconds, the particles would end 2 seconds later instead of 7.
    StopRoutine(kCelebration);
    if (GetNode().IsActive()) StartRoutine(OnCarLevelUp(), kCelebration);
}

// The guide

void MenuForm::ShowGuideEnterLevel() {
    ShowGuide(FormText::GuideRace, *m_BtnEnterLevel, "click");
    LiftButton(*m_BtnEnterLevel);
}

void MenuForm::ShowGuideBuyCar() {
    HideGuideEnterLevel();  // Still lifted, if the race was started before its hint appeared.
    ShowGuide(FormText::GuideBuy, *m_BtnGetCar, "holddown");
    LiftButton(*m_BtnGetCar);
}

// The hand starts on the first space, and both are lifted. They also move one unit off the
// background's depth, which HideGuideMerge sets back to 0.
void MenuForm::ShowGuideMerge() {
    ShowGuide(FormText::GuideMerge, *GuideSpaces()[0], "slide");
    for (Node* space : GuideSpaces()) {
        Lift(*space);
        SetLocalPositionZ(space->transform, m_GuideBg->transform.LocalPosition().z - 1);
    }
}

void MenuForm::HideGuideEnterLevel() { Lower(*m_BtnEnterLevel); }
void MenuForm::HideGuideBuyCar() { Lower(*m_BtnGetCar); }

void MenuForm::HideGuideMerge() {
    for (Node* space : GuideSpaces()) {
        Lower(*space);
        SetLocalPositionZ(space->transform, 0);
    }
}

void MenuForm::ShowGuide(FormText hint, Node& pointAt, std::string_view gesture) {
    m_GuideBg->SetActive(true);
    m_TxtGuide->text = Localized(hint);
    // PlaceGuide returns at once without a target, so this comes first. Placing precedes showing,
    // so the hand does not appear at the spot of the last step.
    m_GuideTarget = pointAt;
    PlaceGuide();
    m_GuideHint->SetActive(true);
    m_GuideAnim->GetNode().SetActive(true);
    m_GuideAnim->Trigger(gesture);
}

// The hand takes the target's whole position, while the hint follows only its height and keeps its
// own place across the screen.
void MenuForm::PlaceGuide() {
    if (!m_GuideTarget) return;
    const engine::Vec3 target = m_GuideTarget->transform.Position();
    m_GuideAnim->GetTransform().SetPosition(target);
    SetPositionY(m_GuideHint->transform, target.y);
}

// Gives the target a canvas of its own, sorted one above the dimming: over a background at 10 it
// gets 11. An existing canvas is reused, so lifting twice does not stack components.
void MenuForm::Lift(Node& target) {
    auto& canvas = GetOrAddComponent<engine::Canvas>(target);
    cacheOrder = canvas.sortingOrder;
    canvas.overrideSorting = true;
    canvas.sortingOrder = m_GuideBg->Require<engine::Canvas>().sortingOrder + 1;
}

// Buttons also get a raycaster for their new canvas, so that taps are picked up there; Lower
// removes both.
void MenuForm::LiftButton(Node& button) {
    Lift(button);
    GetOrAddComponent<engine::Raycaster>(button);
}

// Works on a target that was never lifted, since missing components are skipped; ShowGuideBuyCar
// relies on that. It also clears the target and hides hand and hint, so it has to run before the
// next ShowGuide, not after. The dimming stays.
void MenuForm::Lower(Node& target) {
    if (auto* raycaster = target.Get<engine::Raycaster>()) raycaster->Destroy();
    if (auto* canvas = target.Get<engine::Canvas>()) canvas->Destroy();
    m_GuideTarget = nullptr;
    m_GuideHint->SetActive(false);
    m_GuideAnim->GetNode().SetActive(false);
}
