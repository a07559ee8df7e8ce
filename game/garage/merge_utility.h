#pragma once

#include <map>

#include "engine/base/big_integer.h"
#include "framework/core/singleton.h"

/// The gold price of every car level, which grows with each purchase.
class MergeUtility final : public Singleton<MergeUtility> {
public:
    /// Works the prices out from the table and the purchases made so far.
    void Init();

    /// What the player pays now, discount included.
    engine::BigInteger GetCarPriceByGold(int level) const;

    /// Counts one more purchase.
    void UpdateCarPrice(int level);

    void ApplyAddtionCarSale(engine::BigInteger& price) const;

    /// The first this many purchases of a level each grow its price by `percent` / 100 and drop
    /// the fraction, one after the other. Even at the slowest growth, 7 %, the price has then grown
    /// 10^29-fold, beyond all the gold that years of play earn; beyond them one power grows it,
    /// with the fraction dropped once, so that a count of any size costs a few multiplications.
    static constexpr int kBuysRoundedOneByOne = 1000;

    /// `price` after `buys` purchases, each of which raises it by `percent` / 100.
    static engine::BigInteger PriceAfter(engine::BigInteger price, int percent, int buys);

private:
    /// From the first price and the purchases counted so far.
    void Reprice(int level);

    std::map<int, engine::BigInteger> m_FirstPrices;  ///< As the table has them.
    std::map<int, engine::BigInteger> m_CarPrices;    ///< Before the discount.
    int m_CarGoldIncrement = 100;                     ///< Per cent of the price before.
    int m_CarGoldIncrementDef = 107;                  ///< The same for the first three levels.
};
