/*
 * Turns a box into a car in two steps: OnOpenBox plays the opening, and BecomeCar replaces the box
 * once the animation's time is over. A tap and a gift's own delay both lead to OnOpenBox, where
 * ifRemove lets only the first one through.
 */
#include "game/garage/box.h"

#include "engine/base/describe.h"
#include "game/data/assets/sound_extension.h"
#include "game/data/tables/common_data.h"
#include "game/garage/merge_master.h"

namespace {

constexpr float kOpeningSeconds = 0.6f;

}  // namespace

ENGINE_TYPE(Box, engine::Component, m_Anim);

void Box::OnStart() {
    m_Started = true;
    StartRoutine(OpenGiftLater());
    if (!MergeMaster::IsInLevel) SoundExtension::PlayUISound(UISoundId::kBoxShown);
}

// A race hides the garage, which ends the box's routines.
void Box::OnEnable() {
    // The opening was cut short, so the car comes at once.
    if (ifRemove)
        BecomeCar();
    else if (m_Started)
        StartRoutine(OpenGiftLater());
}

void Box::OnOpenBox() {
    if (std::exchange(ifRemove, true)) return;
    m_Space->GetNode().MoveToFront();
    PlayAnim();
    StartRoutine(OpenAfterAnimation());
}

engine::Routine Box::OpenGiftLater() {
    if (m_BoxType != BoxType::Gift) co_return;
    co_await engine::Seconds(CommonDataUtility::GetFloat(CommonDataID::PackageOpenTime));
    OnOpenBox();
}

engine::Routine Box::OpenAfterAnimation() {
    co_await engine::Seconds(kOpeningSeconds);
    BecomeCar();
}

void Box::BecomeCar() {
    GetNode().Destroy();
    // Levels here count from 1, so a box of level 1 passes 0.
    MergeMaster::instance->AddCar(m_Level - 1, *m_Space);
    SoundExtension::PlayUISound(UISoundId::kMerge);
}
