#pragma once

#include "game/race/pages/toolkit/ui_page.h"
#include "platform/ads/ad.h"

/// Offers for three seconds to revive a crashed car for a video; anything else loses the race.
/// The page data is the index, an int, of the tile that the car left the road from.
class UIResurgence final : public UIPage {
public:
    /// Seconds until a video that says nothing counts as failed: before it opens, and after.
    static constexpr float kOpenTimeOut = 8;
    static constexpr float kPlayTimeOut = 120;

    UIResurgence();

    void OnLoad(engine::Node& go) override;
    void Active() override;
    void Hide() override;

private:
    void StartCountDown();
    void StopCountDown();
    void UpdateCountDown();
    void ContinueDie();
    void OnResurgenceClick();
    void AwaitVideo(float seconds);
    void OnVideoStatus(ADStatus status);
    void RewardResut(bool isSuccess);

    engine::Ref<engine::Button> m_ResurgenceBtn;
    engine::Ref<engine::Text> m_TimeText;
    engine::Ref<engine::Image> m_ScheduleImage;
    double m_OfferEnd = 0;  ///< In game time.
    float m_CountDownCur = 0;
    int m_CountDownSecond = 0;
};
