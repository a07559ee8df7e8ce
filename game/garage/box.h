#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/events/handlers.h"
#include "game/data/player/records.h"

class ParkSpace;

/// A gift, video or air-drop box that stands on a parking space until it opens into a car. A tap
/// opens it; a gift also opens by itself.
class Box final : public engine::Component, public engine::PressHandler {
public:
    static void Describe(engine::TypeBuilder<Box>& type);

    /// Starts opening. A box opens once; later calls do nothing.
    void OnOpenBox();
    void PlayAnim() { m_Anim->Trigger("open"); }

    BoxType m_BoxType = BoxType::Gift;
    int m_Level = 1;  ///< Of the car inside.
    engine::Ref<ParkSpace> m_Space;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnClick(const engine::PointerEvent&) override { OnOpenBox(); }

    engine::Routine OpenGiftLater();
    engine::Routine OpenAfterAnimation();
    void BecomeCar();

    engine::Ref<engine::Animator> m_Anim;
    bool m_Started = false;
    bool ifRemove = false;  ///< It has begun to open.
};
