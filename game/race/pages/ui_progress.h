#pragma once

#include "game/race/pages/toolkit/ui_page.h"

/// How far the car has come: a percentage, or in an endless run the distance. On the levels whose
/// speed adapts to the player, it also shows that speed and its best so far.
class UIProgress final : public UIPage {
public:
    UIProgress();

    void OnLoad(engine::Node& go) override;
    void Refresh() override;
    void Hide() override;

private:
    void ShowSpeeds();
    void UpdateTime();
    void ShowPercentage();
    void ShowDistance();

    engine::Ref<engine::Text> m_ProgressText, m_CurText, m_maxText, m_newRecordText;
    int addProgress = 0;   ///< Ticks since the finish.
    int lastProgress = 0;  ///< The last percentage before the finish.
    // What the text says now.
    int nProgressCache = -1;
    int nProgressMileCache = -1;  ///< Metres; from 1000 on, rounded down to tens.
    bool bIsNewRecordTextShow = false;
};
