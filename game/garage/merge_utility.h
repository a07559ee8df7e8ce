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

private:
    void Grow(int level);

    std::map<int, engine::BigInteger> m_CarPrices;  ///< Before the discount.
    int m_CarGoldIncrement = 100;                   ///< Per cent of the price before.
    int m_CarGoldIncrementDef = 107;                ///< The same for the first three levels.
};
