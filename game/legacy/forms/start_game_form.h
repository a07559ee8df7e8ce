#pragma once

#include "engine/canvas/graphics/text.h"
#include "game/garage/forms/canvas_form.h"
#include "game/legacy/race_events.h"

/// Lies over a level-scene race: counts down and starts it, then shows how far the player has come
/// or, in the tutorial, when to hold and when to let go.
class StartGameForm final : public CanvasForm {
public:
    static void Describe(engine::TypeBuilder<StartGameForm>& type);

    /// Knows OnGamePlay, which ends an introduction and begins the count-down.
    bool OnMessage(std::string_view method, std::string_view argument) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData) override;
    void OnTick(float elapseSeconds, float realElapseSeconds) override;

    void OnShowTutorial(const ShowHandTutorialEventArgs& e) { ShowHint(e); }
    void OnGameEnd(const GameEndEventArgs&) { ShowHint({}); }
    void ShowHint(const ShowHandTutorial& hint);

    void OnGamePlay();
    engine::Routine GamePlayCountDown();
    void ShowNumber(int index);
    /// Forced, it shows the label empty.
    void ShowGamePercent(bool ifForce);

    float TotalTime = 3.9f;  ///< The count runs from here down to 1, a little faster than seconds.
    std::vector<engine::Ref<engine::Node>> CountTex;  ///< The numbers, from 1 up.

    // The layout may leave out any of these.
    engine::Ref<engine::Node> TutorialTap, TutorialHold, TutorialRelease;
    engine::Ref<engine::Node> VideoImage, TutorialBack, PlayGameBtn;
    engine::Ref<engine::Text> TutorialTapText, TutorialHoldText, TutorialReleaseText, TutorialTitle;
    engine::Ref<engine::Text> CountDownText, PlayGameText, LevelText, PercentText;

    int CurrentGamePercent = 0;
};
