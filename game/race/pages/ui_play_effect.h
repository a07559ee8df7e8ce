#pragma once

#include "game/race/pages/toolkit/ui_page.h"

/// Celebrates the finish with one of two effects, and closes itself.
class UIPlayEffect final : public UIPage {
public:
    UIPlayEffect();

    void Active() override;
    void Refresh() override;
    void Hide() override;

private:
    void HideEffect();

    engine::Ref<engine::Node> effectObj;
};
