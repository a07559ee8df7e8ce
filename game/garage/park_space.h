#pragma once

#include "game/garage/box.h"
#include "game/garage/car.h"

/// One space of the board, for one car or one box. Parking anything saves the board.
class ParkSpace final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ParkSpace>& type);

    bool HasCar() const { return CarParked && !CarParked->IsDestroyed(); }
    bool HasBox() const { return BoxParked && !BoxParked->IsDestroyed(); }
    bool IsEmpty() const { return !HasCar() && !HasBox(); }

    void ParkCar(Car& car);
    void ParkBox(Box& box);

    /// Shows two of the parked car flying together into one of the next level.
    void PlayAnim();

    /// Marks its car as a partner for the one being dragged.
    void PlayPrompt(bool play);

    /// Its car was picked up.
    void OnCarLeave();

    int Index = 0;
    engine::Ref<Car> CarParked;
    engine::Ref<Box> BoxParked;

private:
    void OnEnable() override;
    void Hold(engine::Node& piece, float scale);

    engine::Ref<engine::Node> m_LevelIcon;
    engine::Ref<engine::Text> m_LevelTex;
    engine::Ref<engine::ClipPlayer> m_Anim;
    engine::Ref<engine::ClipPlayer> m_AnimPrompt;
    engine::Ref<engine::Image> m_Icon1, m_Icon2, m_IconNew;
};
