/*
 * Looks up tuning values by id and turns their text into numbers. The typed getters all go through
 * Get, and the lists through StringSplit2Int, so a missing row or a bad number throws at the call
 * that asks for it.
 */
#include "game/data/tables/common_data.h"

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "game/data/tables/rows.h"

namespace CommonDataUtility {
namespace {

template <class T>
T Require(std::optional<T> number, std::string_view text) {
    if (!number) throw std::invalid_argument(engine::Format("'{0}' is not a number.", text));
    return *number;
}

std::vector<int> GetList(CommonDataID id) { return StringSplit2Int(Get(id)); }

}  // namespace

const std::string& Get(CommonDataID id) {
    // The enum's value is the row's id: DefGold reads row 1, GoldInterval row 2. An entry put in
    // the middle would shift all later ones to the wrong rows.
    const auto* row = TableOf<Commondata_CommonData>()[static_cast<int>(id)];
    if (!row) throw std::out_of_range(engine::Format("There is no common value {0}.", id));
    return row->Num;
}

int GetInt(CommonDataID id) { return Require(engine::TryParseInt(Get(id)), Get(id)); }

float GetFloat(CommonDataID id) { return Require(engine::TryParseFloat(Get(id)), Get(id)); }

std::vector<int> StringSplit2Int(std::string_view str) {
    std::vector<int> numbers;
    // One bad piece fails the whole list: "3|x|8" throws and names 'x'.
    for (const auto piece : engine::Split(str, '|'))
        numbers.push_back(Require(engine::TryParseInt(piece), piece));
    return numbers;
}

std::vector<int> GetCannotBuyCarLevel() { return GetList(CommonDataID::CannotBuyCarLevel); }
std::vector<int> GetCarByDiamondLevel() { return GetList(CommonDataID::CarByDiamondLevel); }
std::vector<int> GetGiveCarLevel() { return GetList(CommonDataID::GiveCarLevel); }
std::vector<int> RecommendInterval() { return GetList(CommonDataID::RecommendInterval); }
std::vector<int> GetRecommendWeight() { return GetList(CommonDataID::RecommendWeight); }

}  // namespace CommonDataUtility
