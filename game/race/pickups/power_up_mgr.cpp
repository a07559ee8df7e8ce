/*
 * Reads car prices and earnings from the table and compares them to recommend a purchase.
 */
#include "game/race/pickups/power_up_mgr.h"

#include <algorithm>
#include <cmath>

#include "game/data/player/player_data_zelk.h"
#include "game/data/text_tables/table_mgr.h"

using engine::Decimal;

namespace {

const CarDesc& RowOf(int id) { return Game::TableMgr::GetInstance().GetCarDesc(id); }

}  // namespace

int PowerUpMgr::getShopLockCarId() {
    return RowOf(Global::gPlayerData->iMaxLockedCarId).unlock_buy_gold_level;
}

Decimal PowerUpMgr::getShopPirce(int id) {
    // Ids begin at 1 and the counters at 0. With a base price of 100, a factor of 1.1 and two
    // bought, the price is 121.
    const int bought = Global::gPlayerData->buyCarsNum.at(static_cast<size_t>(id - 1));
    return RowOf(id).buy_gold * Decimal(std::pow(RowOf(id).add_gold, static_cast<float>(bought)));
}

Decimal PowerUpMgr::getCarEarings(int id) { return RowOf(id).output_gold_second; }

int PowerUpMgr::getMostCostEffectiveCar() {
    constexpr int kOlderCarsOnSale = 4;
    const int highest = getShopLockCarId();
    // With 12 as the highest this gives 8 to 12, and with 3 it gives 1 to 3.
    const int lowest = std::max(highest - kOlderCarsOnSale, 1);
    int best = lowest;
    Decimal bestRatio = 9999999;
    for (int id = lowest; id <= highest; ++id) {
        // On equal ratios the lower id stays.
        if (const Decimal ratio = getShopPirce(id) / getCarEarings(id); ratio < bestRatio) {
            best = id;
            bestRatio = ratio;
        }
    }
    return best;
}
