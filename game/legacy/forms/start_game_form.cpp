/*
 * Runs the overlay of a race from its introduction to its end. Opening it either starts the
 * count-down at once or leaves that to the OnGamePlay message, and the count-down routine then
 * starts the race if nothing else has. From there each tick writes the progress while the race is
 * in Play, and events switch the tutorial hints. The manager's state is what ties these steps
 * together, so it is read afresh each time.
 */
#include "game/legacy/forms/start_game_form.h"

#include "engine/base/describe.h"
#include "engine/base/time.h"
#include "framework/core/event/event_mod.h"
#include "game/data/player/player_data_module.h"
#include "game/legacy/forms/race_texts.h"
#include "game/legacy/managers/base_game_manager.h"

using namespace engine;
using Bastrel::Mod;
using GameElement::BaseGameManager;

namespace {

constexpr float kCountsPerSecond = 1.2f;
constexpr int kNoNumber = -1;

void Show(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void Write(Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

bool RaceIs(BaseGameManager::GameState state) {
    return BaseGameManager::Instance && BaseGameManager::Instance->CurrentState == state;
}

}  // namespace

ENGINE_TYPE(StartGameForm, CanvasForm, TotalTime, CountTex, TutorialTap, TutorialHold,
            TutorialRelease, VideoImage, TutorialBack, PlayGameBtn, TutorialTapText,
            TutorialHoldText, TutorialReleaseText, TutorialTitle, CountDownText, PlayGameText,
            LevelText, PercentText);

void StartGameForm::OnEnable() {
    Mod::Event->Subscribe(this, &StartGameForm::OnShowTutorial);
    Mod::Event->Subscribe(this, &StartGameForm::OnGameEnd);
}

void StartGameForm::OnDisable() {
    if (!Mod::Event) return;
    Mod::Event->Unsubscribe(this, &StartGameForm::OnShowTutorial);
    Mod::Event->Unsubscribe(this, &StartGameForm::OnGameEnd);
}

void StartGameForm::OnOpen(const std::any& userData) {
    CanvasForm::OnOpen(userData);
    CurrentGamePercent = 0;
    ShowHint({});
    Write(TutorialTapText, Localized(RaceText::Tap));
    Write(TutorialHoldText, Localized(RaceText::Hold));
    Write(TutorialReleaseText, Localized(RaceText::Release));
    Write(PlayGameText, Localized(RaceText::Play));
    Write(TutorialTitle, "");
    Write(LevelText, Localized(RaceText::StartLevel, PlayerDataModule::Get().GameLevel()));
    Write(PercentText, "");
    if (PercentText) PercentText->GetNode().SetActive(false);
    Show(PlayGameBtn, false);
    // With an introduction to play, the count waits for OnGamePlay to arrive as a message.
    if (!BaseGameManager::Instance || !BaseGameManager::Instance->IfPlayVideo) OnGamePlay();
}

void StartGameForm::OnClose(const std::any& userData) {
    StopAllRoutines();
    CanvasForm::OnClose(userData);
}

void StartGameForm::OnTick(float, float) {
    if (RaceIs(BaseGameManager::GameState::Play)) ShowGamePercent(false);
}

bool StartGameForm::OnMessage(std::string_view method, std::string_view) {
    if (method != "OnGamePlay") return false;
    OnGamePlay();
    return true;
}

void StartGameForm::OnGamePlay() {
    Show(VideoImage, false);
    Show(TutorialBack, false);
    // A repeated message restarts the count instead of running two side by side.
    StopAllRoutines();
    StartRoutine(GamePlayCountDown());
}

Routine StartGameForm::GamePlayCountDown() {
    // A key or the debug panel may start the race sooner.
    const auto waits = [] { return RaceIs(BaseGameManager::GameState::ReadGo); };
    // From 3.9 the whole part is 3, so CountTex[2] shows first, for 0.9 / 1.2 = 0.75 seconds. The
    // other two follow for about 0.83 seconds each, and the loop ends at 1, some 2.4 seconds in
    // all.
    for (float currentTime = TotalTime; currentTime > 1 && waits();) {
        ShowNumber(static_cast<int>(currentTime) - 1);
        currentTime -= kCountsPerSecond * Time::Delta();
        co_await EndOfFrame();
    }
    Write(CountDownText, "");
    Write(LevelText, "");
    // Asked again because the loop also ends when the race was started elsewhere or the manager
    // has gone; StartGame must not be called then.
    if (waits()) BaseGameManager::Instance->StartGame();
    // No index equals -1, so this hides all the numbers.
    ShowNumber(kNoNumber);
    ShowGamePercent(true);
}

void StartGameForm::ShowNumber(int index) {
    for (int i = 0; i < std::ssize(CountTex); ++i) CountTex[i]->SetActive(i == index);
}

void StartGameForm::ShowGamePercent(bool ifForce) {
    const BaseGameManager* race = BaseGameManager::Instance;
    if (!race || race->IfTutorial || !PercentText) return;
    PercentText->GetNode().SetActive(true);
    if (ifForce) return PercentText->text.clear();

    // A progress of 0.427 becomes 42, and a negative one counts as 0.
    const int percent = static_cast<int>(100 * std::max(race->GetGamePercent(), 0.0f));
    // The text is rebuilt only when the whole percentage changes. As the stored value begins at 0,
    // the label stays empty until 1% is reached.
    if (std::exchange(CurrentGamePercent, percent) != percent)
        PercentText->text = std::to_string(percent) + "%";
}

void StartGameForm::ShowHint(const ShowHandTutorial& hint) {
    Show(TutorialTap, hint.IfShowTutorial && hint.IfTap);
    Show(TutorialHold, hint.IfShowTutorial && hint.IfHold);
    // Release has no flag of its own: it is the hint when neither tap nor hold is set.
    Show(TutorialRelease, hint.IfShowTutorial && !hint.IfTap && !hint.IfHold);
}
