#pragma once

#include "engine/animation/tween.h"
#include "engine/base/decimal.h"
#include "engine/canvas/graphics/text.h"
#include "game/race/pages/ui_money_effect.h"

/// The bar at the top of a page, with the race's money and diamonds. It counts up when they
/// change, and its icons jump as a fly-in arrives.
class UICurrency final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UICurrency>& type);

    /// Starts and stops following the player's money and diamonds.
    void registerEvent();
    void unRegisterEvent();
    void Active() { registerEvent(); }
    void Hide() { unRegisterEvent(); }

    void Refresh();
    void UpdateMoneyText(const engine::Decimal& oldMoneyData,
                         const engine::Decimal& changeMoneyData);
    /// Waits for the first diamonds of a fly-in to arrive.
    void UpdateDiamondText(int oldDiamond, int changeDiamond);
    void MoneyEffectPlayUpdate(MoneyType type);
    void PlayMoneyEffect() { MoneyEffectObj->SetActive(true); }

    /// The one created last.
    static engine::Ref<UICurrency>& Instance;

    engine::Ref<engine::Text> MoneyText, DiamondText;
    /// Where fly-ins end: these have their pivots on the icons.
    engine::Ref<engine::Node> MoneyTrans, DiamondTrans;
    engine::Ref<engine::Node> DiamondIconTrans, MoneyIconTrans;
    engine::Ref<engine::Node> MoneyEffectObj;
    engine::Vec3 moneyTextValue{0.2f};    ///< How far the money text swells,
    engine::Vec3 diamondTextValue{0.2f};  ///< and both icons.

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    void PlayMoneyIconScaleAnimation();
    void PlayDiamondIconScaleAnimation();

    engine::Tween punchScale, diamondScale, moneyScale;
};
