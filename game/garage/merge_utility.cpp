/*
 * Derives each level's gold price from its first price in the table and the number of purchases
 * counted so far. The undiscounted results are kept, so a purchase recalculates only its own
 * level, while the discount is worked in afresh at each query. Init must run before a price is
 * asked for or updated, because it fills both maps.
 */
#include "game/garage/merge_utility.h"

#include <cmath>

#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/prefs_utility.h"
#include "game/data/tables/common_data.h"
#include "game/data/tables/rows.h"

using engine::BigInteger;

namespace {

constexpr int kLastCheapLevel = 3;

}  // namespace

void MergeUtility::Init() {
    // Rounded up to a whole per cent: a factor of 1.175 becomes 118. It must be set before the
    // loop, since Reprice reads it.
    m_CarGoldIncrement = static_cast<int>(
        std::ceil(CommonDataUtility::GetFloat(CommonDataID::CarByGoldIncrement) * 100));
    for (const Car_car* car : TableOf<Car_car>().Records()) {
        m_FirstPrices[car->Id] = BigInteger::Parse(car->Gold);
        Reprice(car->Id);
    }
}

BigInteger MergeUtility::PriceAfter(BigInteger price, int percent, int buys) {
    const int oneByOne = std::min(buys, kBuysRoundedOneByOne);
    // The fraction is lost at each step: at 107 %, a price of 100 goes to 107, 114 and then 121,
    // where a single power would give 122.
    for (int buy = 0; buy < oneByOne; ++buy) price = price * percent / 100;
    if (buys == oneByOne) return price;
    const auto rest = static_cast<unsigned>(buys - oneByOne);
    return price * BigInteger::Power(percent, rest) / BigInteger::Power(100, rest);
}

BigInteger MergeUtility::GetCarPriceByGold(int level) const {
    BigInteger price = m_CarPrices.at(level);
    ApplyAddtionCarSale(price);
    return price;
}

void MergeUtility::UpdateCarPrice(int level) {
    // The count is raised first, because Reprice reads it back.
    PrefsUtility::SetCarBuyTimes(level);
    Reprice(level);
}

void MergeUtility::Reprice(int level) {
    const int percent = level > kLastCheapLevel ? m_CarGoldIncrement : m_CarGoldIncrementDef;
    m_CarPrices[level] =
        PriceAfter(m_FirstPrices.at(level), percent, PrefsUtility::GetCarBuyTimes(level));
}

void MergeUtility::ApplyAddtionCarSale(BigInteger& price) const {
    const int step = PlayerAssetsDataModule::Get().CarSaleLevel();
    if (step == PlayerAssetsDataModule::kNoCarSale) return;
    // Multiplies before dividing, so only the final fraction is dropped: a reduction of 20 turns
    // 999 into 799.
    price = price * (100 - TableOf<Addtion_addtion>()[step]->Price_reduction) / 100;
}
