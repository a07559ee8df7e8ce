#pragma once

#include "engine/base/decimal.h"
#include "engine/base/statics.h"

/// Earnings and prices as the race's own "car" table has them.
class PowerUpMgr {
public:
    /// What a coin without a fixed value is a multiple of.
    static inline auto& CarAllEarnings = engine::GameStatic<engine::Decimal>();

    static void ResetShotBuff() {}
    static void FightTimeAddEarnings(int64_t, int64_t) {}

    /// The highest car that gold buys.
    static int getShopLockCarId();
    static engine::Decimal getShopPirce(int id);
    static engine::Decimal getCarEarings(int id);

    /// Of the five highest cars on sale, the one that pays for itself soonest.
    static int getMostCostEffectiveCar();
};
