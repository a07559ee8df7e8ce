/*
 * Declares the form for a newly reached car, which plugs into DoubledRewardForm by overriding its
 * hooks.
 */
#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/text.h"
#include "game/garage/forms/cars/car_ratings.h"
#include "game/garage/forms/cars/car_stand.h"
#include "game/garage/forms/rewards/reward_form.h"

/// Presents a new highest car, and pays its diamonds. The user data is its level, an int.
class CarUpgradeForm final : public DoubledRewardForm {
public:
    static void Describe(engine::TypeBuilder<CarUpgradeForm>& type);

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData) override;
    void GetReward(bool ifdouble) override;

    engine::Ref<engine::Text> m_TexUpgrade, m_TexName, m_TexInfo, m_TexGetDiamond,
        m_TexGetGetReward;
    engine::Ref<engine::Text> NormalAwardText, DoubleAwardText, DoubleAwardText2;  ///< Optional.
    engine::Ref<engine::Image> m_ImgIcon;
    engine::Ref<CarStand> m_Stand;
    // May be unset too; OnOpen then skips the comparison.
    engine::Ref<CarRatings> m_Ratings;
    // Replaced in OnOpen by the user data. GetReward pays by this level, so the form must have
    // been opened first.
    int m_Level = 1;
};
