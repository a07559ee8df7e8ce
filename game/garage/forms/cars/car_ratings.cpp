/*
 * Compares two cars rating by rating and moves the bars towards the result. Compare only stores
 * the targets, and OnUpdate brings each image a little nearer to them in every frame, so a new
 * comparison may come while the bars still move.
 */
#include "game/garage/forms/cars/car_ratings.h"

#include "engine/base/describe.h"
#include "engine/base/time.h"
#include "game/data/tables/rows.h"
#include "game/garage/forms/form_texts.h"

namespace {

constexpr int kScorePerLevel = 5;
constexpr float kFillPerSecond = 1.2f;

engine::Vec3 RatingsOf(int level) {
    const Car_car& car = *TableOf<Car_car>()[level];
    return {car.Speed, car.Acceleration, car.Control};
}

// Limits the target to one step either side of the present fill, so the bar lands on it without
// overshooting. In a frame of 0.02 seconds the step is 0.024: from 0.5 towards 0.9 the bar reaches
// 0.524.
void Glide(engine::Image* bar, float fill) {
    const float step = kFillPerSecond * engine::Time::Delta();
    if (bar) bar->fill = std::clamp(fill, bar->fill - step, bar->fill + step);
}

}  // namespace

ENGINE_TYPE(CarRatings, engine::Component, CarSpeedText, CarPowerText, CarBalanceText,
            CarSpeedSlider, CarAccSlider, CarBalanceSlider, CarSpeedSliderOld, CarAccSliderOld,
            CarBalanceSliderOld);

std::string CarRatings::ScoreText(int level) {
    return Localized(FormText::CarScore, level * kScorePerLevel);
}

void CarRatings::OnCreate() {
    if (CarSpeedText) CarSpeedText->text = Localized(FormText::Speed);
    if (CarPowerText) CarPowerText->text = Localized(FormText::Power);
    if (CarBalanceText) CarBalanceText->text = Localized(FormText::Balance);
}

void CarRatings::Compare(int level, int otherLevel) {
    m_Whole = RatingsOf(level);
    // The smaller value of each rating by itself: 0.8 against 0.6 shares 0.6, and the remaining
    // 0.2 shows as this car's lead.
    m_Shared = glm::min(m_Whole, RatingsOf(std::max(otherLevel, 1)));
}

void CarRatings::OnUpdate() {
    Glide(CarSpeedSlider, m_Whole.x);
    Glide(CarAccSlider, m_Whole.y);
    Glide(CarBalanceSlider, m_Whole.z);
    Glide(CarSpeedSliderOld, m_Shared.x);
    Glide(CarAccSliderOld, m_Shared.y);
    Glide(CarBalanceSliderOld, m_Shared.z);
}
