#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/text.h"

/// A car's speed, acceleration and control as three bars. Each is two filled images: the whole
/// rating, and over it the part that another car has too. A template may leave any part out.
class CarRatings final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CarRatings>& type);

    /// The line that sums a car up in one number.
    static std::string ScoreText(int level);

    /// The bars glide to the car of `level`. The other one is taken to be car 1 at least.
    void Compare(int level, int otherLevel);

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<engine::Text> CarSpeedText, CarPowerText, CarBalanceText;
    engine::Ref<engine::Image> CarSpeedSlider, CarAccSlider, CarBalanceSlider;
    engine::Ref<engine::Image> CarSpeedSliderOld, CarAccSliderOld, CarBalanceSliderOld;
    engine::Vec3 m_Whole{}, m_Shared{};  ///< Speed, acceleration and control.
};
