#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/text.h"
#include "game/garage/forms/cars/select_car_scroll.h"

struct CarItemInfo {
    int CarLevel = 0;  ///< The level less one.
    std::shared_ptr<engine::Sprite> ActiveCarSprite, InactiveCarSprite, LockSprite;
    bool IfActive = false;  ///< The player has had this car.
    std::string DesStr;
};

/// A car of the carousel, which is larger while it is in the middle.
class SelectCarItem final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SelectCarItem>& type);

    void UpdateContent(const CarItemInfo& item);

    int CarLevel = 0;  ///< The level less one.
    std::string DesStr;
    bool IfActive = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSelectCar(const CarSelectEventArgs& e);

    engine::Ref<engine::Image> ActiveCarImage, InactiveCarImage, LockImage;
    engine::Ref<engine::Text> DesText;  ///< Optional.
};
