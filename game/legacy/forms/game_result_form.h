#pragma once

#include "engine/base/statics.h"
#include "engine/canvas/controls/control.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/text.h"
#include "game/garage/forms/canvas_form.h"
#include "game/legacy/forms/level_result.h"

/// The result of a level-scene race, and the way back to the garage. A win pays once, as it is or
/// doubled by a video. The 4th, 7th, 10th... result from level 4 on shows an interstitial.
class GameResultForm final : public CanvasForm {
public:
    /// The results of this run that count towards the interstitials.
    static inline int& ShowTime = engine::GameStatic<int>(0);

    static void Describe(engine::TypeBuilder<GameResultForm>& type);

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData) override;

    void RefreshUI();
    void RefreshAD();
    void PaceInterstitial() const;
    void OnAdLoaded() { RefreshAD(); }
    void OnMenuBtnClick();
    void OnAdClick();

    engine::Ref<engine::Text> LevelText, ResultText, RewardText, LoseTipsText, WinTipsText,
        BackText, BigTipsText, NormalAwardText, MultiAwardText;
    engine::Ref<engine::Image> RewardImage, AdOKIcon, AdWaitIcon;
    engine::Ref<engine::Node> LoseImage;
    engine::Ref<engine::Button> BackBtn, NormalAwardBtn, MultiAwardBtn;

    LevelResult m_Result;
    bool ifAdClick = false;  ///< A result gets one try at its video.
};
