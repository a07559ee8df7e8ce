#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/canvas/events/handlers.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/text.h"

class ParkSpace;

/// A car on the board. It earns gold on a timer of its own, and follows the pointer until it is
/// dropped; its space lists it as parked all the while.
class Car final : public engine::Component,
                  public engine::PressHandler,
                  public engine::DragHandler {
public:
    static constexpr int kTopLevel = 31;

    static void Describe(engine::TypeBuilder<Car>& type);

    void AddGoldProduceTimer();

    /// Takes it off the board.
    void Destory();

    /// Floats an amount of gold above it.
    void RiseText(const std::string& text);

    /// Bounces, as it does whenever it is parked.
    void Land();

    /// Two different cars of one level below the top, neither of them merging already.
    bool CanMergeWith(const Car& other) const;

    /// Hides it behind the merge animation, and keeps it out of the player's reach for good.
    void BeginMerge();
    bool IsMerging() const { return m_Merging; }

    int m_Level = 1;
    engine::Ref<ParkSpace> m_Space;
    engine::Ref<engine::Image> m_Image;      ///< Its sprite is the car's icon everywhere.
    engine::Ref<engine::Image> m_ImageLock;  ///< Holds the silhouette, for lists of cars.

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void AskForGold();

    engine::Ref<engine::Text> m_Rise;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::ClipPlayer> m_Landing;
    uint32_t m_GoldProduceTimer = 0;
    bool m_Held = false;
    bool m_Merging = false;
};
