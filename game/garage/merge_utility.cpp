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
    m_CarGoldIncrement = static_cast<int>(
        std::ceil(CommonDataUtility::GetFloat(CommonDataID::CarByGoldIncrement) * 100));
    for (const Car_car* car : TableOf<Car_car>().Records()) {
        m_CarPrices[car->Id] = BigInteger::Parse(car->Gold);
        for (int buys = PrefsUtility::GetCarBuyTimes(car->Id); buys > 0; --buys) Grow(car->Id);
    }
}

BigInteger MergeUtility::GetCarPriceByGold(int level) const {
    BigInteger price = m_CarPrices.at(level);
    ApplyAddtionCarSale(price);
    return price;
}

void MergeUtility::UpdateCarPrice(int level) {
    Grow(level);
    PrefsUtility::SetCarBuyTimes(level);
}

void MergeUtility::Grow(int level) {
    BigInteger& price = m_CarPrices.at(level);
    price = price * (level > kLastCheapLevel ? m_CarGoldIncrement : m_CarGoldIncrementDef) / 100;
}

void MergeUtility::ApplyAddtionCarSale(BigInteger& price) const {
    const int step = PlayerAssetsDataModule::Get().CarSaleLevel();
    if (step == PlayerAssetsDataModule::kNoCarSale) return;
    price = price * (100 - TableOf<Addtion_addtion>()[step]->Price_reduction) / 100;
}
