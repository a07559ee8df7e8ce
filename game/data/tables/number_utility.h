#pragma once

#include <map>

#include "engine/base/big_integer.h"
#include "framework/core/singleton.h"

/// The big numbers of the garage's tables, parsed once, and their short form for display.
class NumberUtility final : public Singleton<NumberUtility> {
public:
    /// Once, after the tables have loaded.
    void Init();

    // By row id. One that the table lacks throws std::out_of_range.
    const engine::BigInteger& GetCarGoldPice(int id) const { return m_CarGoldPice.at(id); }
    const engine::BigInteger& GetCarGoldSupply(int id) const { return m_CarGoldSupply.at(id); }
    const engine::BigInteger& GetLevelExp(int id) const { return m_LevelEXP.at(id); }
    const engine::BigInteger& GetLeveLGoldBonus(int id) const { return m_LeveLGoldBonus.at(id); }
    const engine::BigInteger& GetAddtionGold(int id) const { return m_AddtionPrice.at(id); }

    /// 1239 is "1.23K": further digits are cut, not rounded. A text shorter than `min` stays.
    static std::string BigIntegerFormat(std::string_view str, int min);
    static std::string BigIntegerFormat(const engine::BigInteger& i) {
        return BigIntegerFormat(i.ToString(), 4);
    }

    /// The unit of 1000 to the power of `l`; "@@" when there is none.
    static std::string_view GetUnit(int l);

private:
    using Numbers = std::map<int, engine::BigInteger>;

    Numbers m_CarGoldPice;
    Numbers m_CarGoldSupply;
    Numbers m_LevelEXP;
    Numbers m_LeveLGoldBonus;
    Numbers m_AddtionPrice;
};
