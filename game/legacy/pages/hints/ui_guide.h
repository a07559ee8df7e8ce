#pragma once

#include <optional>
#include <vector>

#include "game/race/pages/toolkit/ui_page.h"

enum class GuideEnum {
    None,
    Guide01,
    Guide02,
    Guide03,
    Guide04,
    Guide05,
    Guide06,
    Guide07,
    Complete
};

struct GuideData {
    GuideEnum guideId = GuideEnum::None;
    bool isDown = false;  ///< For Guide02: the player is to hold the screen, not to let go.
    /// What is lifted above the overlay, in the steps up to Guide04.
    std::vector<engine::Ref<engine::Node>> otherUIMoveUp;
};

/// Dims the screen but for what the player is to tap, and points at that. The page data is a
/// GuideData.
class UIGuide final : public UIPage {
public:
    UIGuide();

    void OnLoad(engine::Node& go) override;
    void Active() override;
    void Refresh() override;
    void Hide() override;

    /// Puts the overlay in its place, or ends the step and moves it off the screen.
    void SetPosition(bool isShow);
    /// Puts back what was lifted.
    void EndLastGuide();

    /// Empty until the first show.
    static engine::Ref<UIGuide>& instance;

    bool Actived = false;

private:
    static constexpr engine::Vec3 pos{5000, 0, 0};  ///< Off the screen.

    void Lift();
    void PointAtButton();
    void ExplainSteering();

    std::optional<GuideData> _guideData;
    std::vector<engine::Ref<engine::Node>> listParent;  ///< Where each lifted node came from.
    engine::Ref<engine::Node> guide1Obj, otherPar;
    engine::Ref<engine::Image> fingerImg, finger2Img;
    engine::Ref<engine::Text> Txt;
};
