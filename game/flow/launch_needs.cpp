/*
 * Tests the loaded tables one at a time and puts the first thing missing into words. Lacking looks
 * the table up in the table module, finds its line in kNeeds and runs the check named there. A
 * check answers with a fragment such as "there is no scene 1", or with empty text when it finds
 * nothing, and Lacking builds the sentence around it. The checks of scenes and forms also ask the
 * resource catalogue, so outside editor mode that must be loaded before them.
 */
#include "game/flow/launch_needs.h"

#include <optional>

#include "engine/base/big_integer.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "framework/core/core_mod.h"
#include "framework/presentation/ui/ui_mod.h"
#include "framework/resource/resource_mod.h"
#include "game/data/assets/asset_utility.h"
#include "game/data/tables/common_data.h"
#include "game/data/tables/rows.h"
#include "game/data/ui_form_id.h"
#include "game/flow/base_procedure.h"
#include "game/garage/car.h"

namespace LaunchNeeds {
namespace {

using Bastrel::Mod;
using engine::Format;

/// What it finds missing in a table that is there; empty when nothing is.
using Check = std::string (*)();

/// Whether the catalogue can load it. Without a catalogue, in editor mode, every asset can.
bool IsLoadable(const std::string& assetName) {
    // Editor mode is tested first, so that the catalogue is not asked there.
    return Mod::Core->EditorMode() || BundleOf(assetName);
}

bool IsBig(const std::string& text) { return engine::BigInteger::TryParse(text).has_value(); }

/// The first row whose column is no big number.
template <class Row>
std::string BigNumbers(std::string_view what, std::initializer_list<std::string Row::*> columns) {
    for (const Row* row : TableOf<Row>().Records())
        for (const auto column : columns)
            if (!IsBig(row->*column))
                return Format("{0} {1} has '{2}' where a whole number belongs", what, row->Id,
                              row->*column);
    // A table without rows ends here too; whether it may be empty is decided in Lacking.
    return {};
}

/// Rows that stand for levels, numbered in order from 1: the game takes the one above a level for
/// the next, and the last for the highest.
template <class Row>
std::string LevelsAndBigNumbers(std::string_view what,
                                std::initializer_list<std::string Row::*> columns) {
    // Rows with the numbers 1, 2, 4 fail at the third: "car 4 comes where car 3 belongs". The rows
    // are compared in the order in which Records() gives them.
    int level = 1;
    for (const Row* row : TableOf<Row>().Records()) {
        if (row->Id != level)
            return Format("{0} {1} comes where {0} {2} belongs", what, row->Id, level);
        ++level;
    }
    return BigNumbers<Row>(what, columns);
}

// Looks up the menu's scene alone, first its row and then its asset. Scenes of levels are not
// tested here.
std::string Scenes() {
    const auto* menu = TableOf<Scenes_sceneTable>()[BaseProcedure::MenuSceneId];
    if (!menu) return Format("there is no scene {0}", BaseProcedure::MenuSceneId);
    if (!IsLoadable(AssetUtility::GetSceneAsset(menu->SceneName)))
        return Format("scene {0} is '{1}', which is no scene of the game",
                      BaseProcedure::MenuSceneId, menu->SceneName);
    return {};
}

// Each form is tested in three steps: a row, an asset that can be loaded, and a group that the
// interface has. The groups must therefore exist before this runs.
std::string Forms() {
    for (const UIFormId id : {UIFormId::LoadingForm, UIFormId::MenuForm}) {
        const int number = static_cast<int>(id);
        const auto* form = TableOf<UIForms_uiformTable>()[number];
        if (!form) return Format("there is no form {0}", number);
        if (!IsLoadable(AssetUtility::GetUIFormAsset(form->AssetName)))
            return Format("form {0} is '{1}', which is no form of the game", number,
                          form->AssetName);
        if (!Mod::UI->HasUIGroup(form->UiGroupName))
            return Format("form {0} is in the group '{1}', which the game does not have", number,
                          form->UiGroupName);
    }
    return {};
}

// Once the numbering is known to run 1, 2, 3 and so on, the count of rows is also the number of
// the last car. That is why the comparison with the top level waits until `lacking` is empty.
std::string Cars() {
    std::string lacking =
        LevelsAndBigNumbers<Car_car>("car", {&Car_car::Gold, &Car_car::Coin_supply});
    // A merge of the last car would make one that the table has no row for.
    if (const int last = TableOf<Car_car>().Count(); lacking.empty() && last < Car::kTopLevel)
        lacking =
            Format("its cars end at car {0}, and merges make cars up to {1}", last, Car::kTopLevel);
    return lacking;
}

std::string Levels() {
    return LevelsAndBigNumbers<Level_level>("level", {&Level_level::Exp, &Level_level::Gold_bonus});
}

// Unlike cars and levels, upgrades may have any numbers; just their price is tested.
std::string Upgrades() {
    return BigNumbers<Addtion_addtion>("upgrade", {&Addtion_addtion::Addtion_gold});
}

/// The kinds of the common values, as the game reads them.
enum class Kind { Big, Whole, Seconds, Decimal, List };

bool IsList(std::string_view text) {
    // One bad piece fails the whole list: "3|5" passes and "3|x" does not, where Util's list
    // readers would put a 0 in its place.
    for (const std::string_view piece : engine::Split(text, '|'))
        if (!engine::TryParseInt(piece)) return false;
    return true;
}

// Timers count milliseconds in 32 bits, and a period of none would never end.
constexpr int kLongestPeriod = INT32_MAX / 1000;

// The same text can fit one kind and not another: "0" is good as Whole and fails as Seconds, which
// starts at 1. A new kind needs a case here and in Describe, or each of its values is refused.
bool Fits(Kind kind, const std::string& text) {
    switch (kind) {
        case Kind::Big: return IsBig(text);
        case Kind::Whole: return engine::TryParseInt(text).has_value();
        case Kind::Seconds: {
            const std::optional<int> seconds = engine::TryParseInt(text);
            // The upper end is 2147483: that many seconds are 2147483000 milliseconds, which 32
            // bits with a sign still hold, while one second more would pass 2147483647.
            return seconds && *seconds >= 1 && *seconds <= kLongestPeriod;
        }
        case Kind::Decimal: return engine::TryParseFloat(text).has_value();
        case Kind::List: return IsList(text);
    }
    return false;
}

// The words follow "which is not" in the message of CommonValues, so each must read well there.
std::string Describe(Kind kind) {
    switch (kind) {
        case Kind::Big:
        case Kind::Whole: return "a whole number";
        case Kind::Seconds:
            return Format("a whole number of seconds, from 1 to {0}", kLongestPeriod);
        case Kind::Decimal: return "a number";
        case Kind::List: return "whole numbers between '|'";
    }
    return "";
}

/// The common values that the game reads, and how.
struct CommonValue {
    // Cast to int, this is the number of the row in the table. `name` serves the messages alone.
    CommonDataID id;
    std::string_view name;
    Kind kind;
};

// One word gives both the enumerator and its spelling, so the name in a message cannot differ from
// the value that was tested.
#define COMMON_VALUE(id, kind) \
    { CommonDataID::id, #id, Kind::kind }
// The kind has to agree with how the game reads the value. A common value without a line here is
// not tested.
constexpr CommonValue kCommonValues[] = {
    COMMON_VALUE(DefGold, Big),
    COMMON_VALUE(GoldInterval, Seconds),
    COMMON_VALUE(AirdropInterval, Seconds),
    COMMON_VALUE(AirdropDuration, Decimal),
    COMMON_VALUE(GiveCarInterval, Seconds),
    COMMON_VALUE(PackageOpenTime, Decimal),
    COMMON_VALUE(OffLineMinTime, Whole),
    COMMON_VALUE(SpeenUpBase, Decimal),
    COMMON_VALUE(SpeedUpTime, Whole),
    COMMON_VALUE(ADCarLevel, Whole),
    COMMON_VALUE(CannotBuyCarLevel, List),
    COMMON_VALUE(CarByDiamondLevel, List),
    COMMON_VALUE(GiveCarLevel, List),
    COMMON_VALUE(AirdropCarLevel, Whole),
    COMMON_VALUE(CarByGoldIncrement, Decimal),
    COMMON_VALUE(RecommendInterval, List),
    COMMON_VALUE(FreeUpdateCarCD, Seconds),
    COMMON_VALUE(FreeUpdateCarLevelDValue, Whole),
    COMMON_VALUE(FreeUpdateDiamondPrice, Whole),
    COMMON_VALUE(FreeUpdateCarLevel, Whole),
    COMMON_VALUE(RecommendWeight, List),
};
#undef COMMON_VALUE

std::string CommonValues() {
    const auto values = TableOf<Commondata_CommonData>();
    // Ends at the first value that is absent or does not fit, so one call names one value.
    for (const auto& [id, name, kind] : kCommonValues) {
        const int number = static_cast<int>(id);
        const auto* value = values[number];
        if (!value) return Format("there is no value {0} ({1})", number, name);
        if (!Fits(kind, value->Num))
            return Format("value {0} ({1}) is '{2}', which is not {3}", number, name, value->Num,
                          Describe(kind));
    }
    return {};
}

// For a table that just needs rows: Lacking has already refused an empty one before it calls this.
std::string Nothing() { return {}; }

// With `mayBeEmpty` set, the check also runs on a table without rows and must cope with that.
struct Need {
    std::string_view table;
    bool mayBeEmpty;
    Check check;
};

// The name comes from the row type and must equal the one given to Lacking, which otherwise passes
// over this need.
template <class Row>
constexpr Need NeedOf(Check check, bool mayBeEmpty = false) {
    return {Row::DataTableName, mayBeEmpty, check};
}

// A table without a line here passes as soon as it is loaded, even with no rows.
constexpr Need kNeeds[] = {
    NeedOf<Scenes_sceneTable>(Scenes),
    NeedOf<UIForms_uiformTable>(Forms),
    NeedOf<Car_car>(Cars),
    NeedOf<Level_level>(Levels),
    NeedOf<Commondata_CommonData>(CommonValues),
    NeedOf<Addtion_addtion>(Upgrades, true),
    NeedOf<Airdrop_airdrop>(Nothing),  // An air drop draws one of them.
};

/// Whether the table module holds a table of that name, and how many rows it has.
std::optional<int> RowsOf(std::string_view tableName) {
    for (const Bastrel::IDataTable<>* table : Mod::DataTable->DataTables())
        if (table->RecordType.name == tableName) return table->Count();
    return std::nullopt;
}

}  // namespace

std::string Lacking(std::string_view tableName) {
    // No table and a table of 0 rows are kept apart: the first always fails, the second just where
    // its need does not allow it.
    const std::optional<int> rows = RowsOf(tableName);
    if (!rows) return Format("The data table '{0}' cannot be loaded.", tableName);
    for (const Need& need : kNeeds) {
        if (need.table != tableName) continue;
        // Tested before the check, since a check that loops over rows finds nothing wrong in an
        // empty table.
        if (*rows == 0 && !need.mayBeEmpty)
            return Format("The data table '{0}' has no rows.", tableName);
        // The fragment lands in the middle of a sentence, so checks write theirs without a capital
        // or a full stop.
        if (std::string lacking = need.check(); !lacking.empty())
            return Format("The data table '{0}' lacks what the game needs: {1}.", tableName,
                          lacking);
    }
    return {};
}

const Bastrel::BundleInfo* BundleOf(const std::string& assetName) {
    // Takes two lookups, as the asset's entry gives no more than the name of its bundle. An
    // unknown asset ends after the first.
    const Bastrel::AssetInfo* asset =
        Mod::Resource->TryGetAssetInfo(Bastrel::ResourceName(assetName));
    return asset ? Mod::Resource->TryGetBundleInfo(asset->BundleName) : nullptr;
}

}  // namespace LaunchNeeds
