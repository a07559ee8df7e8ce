#pragma once

#include "engine/canvas/controls/control.h"
#include "game/garage/forms/canvas_form.h"
#include "game/garage/forms/cars/car_ratings.h"
#include "game/garage/forms/cars/car_stand.h"
#include "game/garage/forms/cars/select_car_item.h"

/// A carousel of all the cars, from which the player picks the one to race. Only the select button
/// changes the choice.
class SelectCarForm final : public CanvasForm {
public:
    static void Describe(engine::TypeBuilder<SelectCarForm>& type);

    void RefreshUI();

    /// Knows OnSelectBtnClick and OnCloseBtnClick.
    bool OnMessage(std::string_view method, std::string_view argument) override;

    int SelectIndex = 0;  ///< The level, less one, of the car in the middle.

private:
    void OnInit(const std::any& userData) override;
    void OnEnable() override;
    void OnDisable() override;

    void AddItem(int index);
    void OnSelectCar(const CarSelectEventArgs& e);
    void OnSelectBtnClick();
    void OnCloseBtnClick();

    engine::Ref<engine::Text> m_TexTitle, m_TexInfo, CarLevelText, CarNameText, CarInfoText,
        SelectText;
    engine::Ref<engine::Button> SelectBtn, CloseBtn;
    engine::Ref<engine::LayoutRect> ContentRoot;
    engine::Ref<SelectCarItem> TemplateCarItem;
    engine::Ref<CarRatings> m_Ratings;
    engine::Ref<CarStand> m_Stand;
    engine::Ref<engine::Image> m_ImgLocked;  ///< On the stand, for a car that was never made.
    int currentIndex = 1;                    ///< The level of the car that races now.
};
