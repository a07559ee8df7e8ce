/*
 * Turns the digit strings of the loaded tables into big integers, keyed by row id, and shortens
 * long digit strings for display. Init must run after the tables have loaded, and the getters
 * throw for ids it has not stored. The formatting works on text alone and needs no Init.
 */
#include "game/data/tables/number_utility.h"

#include "engine/base/format.h"
#include "game/data/tables/rows.h"

namespace {

template <class Row>
void Fill(std::map<int, engine::BigInteger>& numbers, std::string Row::*column) {
    // A second row with the same id stops the fill with an exception, and so does a second Init,
    // whose ids are already in the maps.
    for (const Row* row : TableOf<Row>().Records())
        if (!numbers.emplace(row->Id, engine::BigInteger::Parse(row->*column)).second)
            throw std::logic_error(
                engine::Format("Row {0} of {1} was read before.", row->Id, Row::DataTableName));
}

}  // namespace

void NumberUtility::Init() {
    Fill(m_CarGoldPice, &Car_car::Gold);
    Fill(m_CarGoldSupply, &Car_car::Coin_supply);
    Fill(m_LevelEXP, &Level_level::Exp);
    Fill(m_LeveLGoldBonus, &Level_level::Gold_bonus);
    Fill(m_AddtionPrice, &Addtion_addtion::Addtion_gold);
}

// With "123456", group is 5 / 3 = 1 and whole is 3, which gives "123.45K". Subtracting 1 first
// keeps three digits before the point instead of none. `min` should be at least 4, since shorter
// texts have no unit.
std::string NumberUtility::BigIntegerFormat(std::string_view str, int min) {
    const int length = static_cast<int>(str.size());
    if (length < min) return std::string(str);
    const int group = (length - 1) / 3;
    const int whole = length - 3 * group;
    return std::string(str.substr(0, whole))
        .append(".")
        .append(str.substr(whole, 2))
        .append(GetUnit(group));
}

std::string_view NumberUtility::GetUnit(int l) {
    static constexpr std::string_view kUnits[] = {"K",  "M",  "B",  "T",  "q",  "Q",  "s",
                                                  "S",  "0",  "N",  "d",  "U",  "D",  "Tr",
                                                  "qu", "Qu", "se", "Se", "Oc", "No", "V"};
    // `l` counts from 1, so 21 gives "V" and 22, reached at 67 digits, gives "@@".
    return l >= 1 && l <= std::ssize(kUnits) ? kUnits[l - 1] : "@@";
}
