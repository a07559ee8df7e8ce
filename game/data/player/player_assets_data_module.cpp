/*
 * Restores the player's gold, diamonds, board, waiting boxes, upgrades and speed-up from
 * PrefsUtility, and stores them again as they change. Apart from the speed-up, each part takes one
 * path: its JSON text goes through a Salvage, which reads and checks it, and the mended value is
 * written back when Finish returns true. A restore fires no currency event. The speed-up consists
 * of a stored start and length, and of the time used, which lives only in memory, so whoever calls
 * ReadSpeedUp must set that afterwards.
 */
#include "game/data/player/player_assets_data_module.h"

#include <algorithm>
#include <climits>

#include "framework/core/log.h"
#include "framework/core/utility/json.h"
#include "game/data/events/player_events.h"
#include "game/data/links.h"
#include "game/data/player/player_data_module.h"
#include "game/data/player/salvage.h"
#include "game/data/tables/common_data.h"
#include "game/data/tables/rows.h"

using namespace Bastrel;
using engine::BigInteger;

namespace {

constexpr int kFirstDiamonds = 1;
constexpr CarData kFirstCar{.level = 1, .index = 1};

std::string ToJson(const auto& record) { return VandorJsonHandler::Default.ToJson(record); }

// Clamps before narrowing, so that 3,000,000,000 becomes 2,147,483,647.
int Saturated(const BigInteger& amount) {
    return static_cast<int>(*std::clamp<BigInteger>(amount, INT_MIN, INT_MAX).ToInt64());
}

/// The last entry of that type; null, which is damage, when there is none.
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, decltype(Entry::type) type,
                       Salvage& stored) {
    const Entry* last = nullptr;
    for (const Entry& entry : entries)
        if (entry.type == type) last = &entry;
    stored.Expect(last != nullptr);
    return last;
}

/// 0 when there is none.
int NextStep(int level, int none) {
    // `level` must be `none` or a row of the table, as the row is read without a check. From a
    // `none` of 1000 the candidate is 1001; after that the row names the next.
    const auto steps = TableOf<Addtion_addtion>();
    const int next = level == none ? none + 1 : steps[level]->Addtion_next_level;
    // A step must lead upwards. That is what ends the loop in StepUpTo, even if a row names itself
    // or an earlier one.
    return next > level && steps.Contains(next) ? next : 0;
}

/// Gives every piece a space of its own. One that finds none, or is of an unknown level, is lost.
void MendBoard(ParkingData& board, int spaceCount, Salvage& stored) {
    const auto isUnknown = [&](const auto& piece) {
        return !stored.Expect(TableOf<Car_car>()[piece.level] != nullptr);
    };
    // Unknown pieces go first, so that they take no space from known ones.
    std::erase_if(board.carDatas, isUnknown);
    std::erase_if(board.boxDatas, isUnknown);

    // With 4 spaces, two cars at 1 and a box at 7, the first car keeps 1, the second gets 0 and
    // the box gets 2. Cars are seated before boxes, so a car wins a space that both claim.
    std::vector<bool> taken(spaceCount);
    std::vector<int*> homeless;
    const auto seat = [&](auto& piece) {
        if (stored.Expect(piece.index >= 0 && piece.index < spaceCount && !taken[piece.index]))
            taken[piece.index] = true;
        else
            homeless.push_back(&piece.index);
    };
    std::ranges::for_each(board.carDatas, seat);
    std::ranges::for_each(board.boxDatas, seat);
    for (BoxData& box : board.boxDatas)
        if (!stored.Expect(box.type >= BoxType::Gift && box.type <= BoxType::AirDrop))
            box.type = BoxType::AirDrop;

    // The pointers lead into the two vectors, so nothing may be erased or added until this loop is
    // done. It runs after the seating, so that no homeless piece takes a space that another
    // rightly holds. On a full board the search ends at spaceCount, which marks the piece as lost.
    for (int* index : homeless) {
        *index = static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin());
        if (*index < spaceCount) taken[*index] = true;
    }
    const auto isLost = [&](const auto& piece) { return piece.index == spaceCount; };
    std::erase_if(board.carDatas, isLost);
    std::erase_if(board.boxDatas, isLost);
}

void RefreshIcome() {
    if (GarageLink::current) GarageLink::current->RefreshIcome();
}

}  // namespace

void PlayerAssetsDataModule::InitFromLocal() {
    RestoreBoard();
    RestoreWaitingBoxes();
    RestoreCurrency();
    RestoreAddtions();
    RestoreSpeedUp();
}

// Spaces count from 0, so the car stands in the second one.
void PlayerAssetsDataModule::SetDefaultCarData() { m_ParkingDatas = {.carDatas = {kFirstCar}}; }

void PlayerAssetsDataModule::SetDefaultCurrencyData() {
    Gold = BigInteger::Parse(CommonDataUtility::Get(CommonDataID::DefGold));
    Diamond = kFirstDiamonds;
}

void PlayerAssetsDataModule::SetDefaultAddtionData() {
    m_ProductionUpLevel = kNoProductionUp;
    m_CarSaleLevel = kNoCarSale;
}

void PlayerAssetsDataModule::RestoreBoard() {
    const std::string text = PrefsUtility::GetCarParkingData();
    Log::Info("Car Data InitFromLocal:{0}", text);

    Salvage stored(PrefsUtility::Key_Parking, text);
    // The default must be in place first, as Read is handed it.
    SetDefaultCarData();
    m_ParkingDatas = stored.Read(m_ParkingDatas);
    // Too low a level would give too few spaces, and MendBoard would drop the pieces that do not
    // fit.
    MendBoard(m_ParkingDatas, TableOf<Level_level>()[PlayerDataModule::Get().LVL()]->Parking,
              stored);
    // Not through SaveCarParkingData, which takes the pieces from the garage and stores nothing
    // when there is none.
    if (stored.Finish()) PrefsUtility::SetCarParkingData(ToJson(m_ParkingDatas));
}

void PlayerAssetsDataModule::RestoreWaitingBoxes() {
    const std::string text = PrefsUtility::GetWaitingBoxes();
    if (!text.empty()) Log::Info("Waiting boxes InitFromLocal:{0}", text);

    Salvage stored(PrefsUtility::Key_Waiting_Boxes, text);
    m_WaitingBoxes = stored.Read<WaitingBoxData>().boxDatas;
    // Only boxes that were paid for wait; a box of an unknown car is lost.
    std::erase_if(m_WaitingBoxes, [&](const BoxData& box) {
        return !stored.Expect(TableOf<Car_car>()[box.level] != nullptr);
    });
    for (BoxData& box : m_WaitingBoxes) {
        if (!stored.Expect(box.type == BoxType::Video || box.type == BoxType::AirDrop))
            box.type = BoxType::AirDrop;
        // A waiting box holds no space. The index is set without Expect, so another stored value
        // does not count as damage.
        box.index = -1;
    }
    if (stored.Finish()) PrefsUtility::SetWaitingBoxes(ToJson(WaitingBoxData{m_WaitingBoxes}));
}

void PlayerAssetsDataModule::RestoreCurrency() {
    const std::string text = PrefsUtility::GetCurrencyData();
    Log::Info("Player Currency Data InitFromLocal:{0}", text);

    Salvage stored(PrefsUtility::Key_Currency, text);
    // The defaults stay for an entry that is missing, and are the fallback handed to Amount.
    SetDefaultCurrencyData();
    const auto entries = stored.Read<PlayerCurrencyData>().m_CurrencyData;
    if (const auto* gold = FindEntry(entries, CurrencyType::Gold, stored))
        Gold = stored.Amount(gold->num, Gold);
    if (const auto* diamonds = FindEntry(entries, CurrencyType::Diamond, stored)) {
        const BigInteger amount = stored.Amount(diamonds->num, Diamond);
        Diamond = Saturated(amount);
        // An amount too large for an int is damage: 5,000,000,000 is cut to 2,147,483,647, and the
        // two differ.
        stored.Expect(amount == Diamond);
    }
    if (stored.Finish()) StoreCurrency();
}

void PlayerAssetsDataModule::RestoreAddtions() {
    const std::string text = PrefsUtility::GetAddtionData();
    Log::Info("Player addtion Data InitFromLocal:{0}", text);

    Salvage stored(PrefsUtility::Key_Addtion, text);
    const auto entries = stored.Read<PlayerAddtionData>().m_AddtionData;
    const auto restore = [&](AddtionType type, int none) {
        const AddtionData* entry = FindEntry(entries, type, stored);
        // A level that is no step falls to the nearest one below: with steps 1001 and 1002, a
        // stored 1005 becomes 1002 and counts as damage.
        const int step = entry ? StepUpTo(entry->level, none) : none;
        stored.Expect(entry && entry->level == step);
        return step;
    };
    m_ProductionUpLevel = restore(AddtionType::ProductionUp, kNoProductionUp);
    m_CarSaleLevel = restore(AddtionType::CarSale, kNoCarSale);
    if (stored.Finish()) SaveAddtionData();
}

void PlayerAssetsDataModule::RestoreSpeedUp() {
    ReadSpeedUp();
    // What was used until the game was left stays used, should the clock have gone back since.
    m_SpeedUpUsed = std::max(PrefsUtility::GetOffLineTime() - SpeedUpTimestamp, engine::TimeSpan{});
}

void PlayerAssetsDataModule::ReadSpeedUp() {
    IfSpeedUp = PrefsUtility::GetSpeedUpTime(SpeedUpTimestamp, SpeedUpTimeLimit);
    SpeedUpScaler = CommonDataUtility::GetFloat(CommonDataID::SpeenUpBase);
}

// Takes negative amounts too, which is how ExpendGold spends.
void PlayerAssetsDataModule::AddGold(const BigInteger& gold) {
    Gold += gold;
    SaveCurrencyData();
}

void PlayerAssetsDataModule::AddDiamond(int diamond) {
    // Added as a BigInteger, since the sum of two ints may overflow: 2,147,483,600 and 100 stop at
    // 2,147,483,647.
    Diamond = Saturated(BigInteger(Diamond) + diamond);
    SaveCurrencyData();
}

void PlayerAssetsDataModule::ExpendGold(const BigInteger& gold) {
    // Spending the exact amount leaves 0. With too little, nothing is stored, no event fires and
    // the caller is not told.
    if (Gold >= gold) AddGold(-gold);
}

void PlayerAssetsDataModule::ExpendDiamond(int diamond) {
    if (Diamond >= diamond) AddDiamond(-diamond);
}

void PlayerAssetsDataModule::StoreCurrency() const {
    // The amounts go out as text, and RestoreCurrency finds them by type, not by place.
    PrefsUtility::SetCurrencyData(
        ToJson(PlayerCurrencyData{{{CurrencyType::Gold, Gold.ToString()},
                                   {CurrencyType::Diamond, std::to_string(Diamond)}}}));
}

void PlayerAssetsDataModule::SaveCurrencyData() {
    // Stored before the event, so that a handler finds the new amounts in the save.
    StoreCurrency();
    Mod::Event->Fire(this,
                     OnCurrencyChangeEventArg::Make(std::to_string(Diamond), Gold.ToString()));
}

void PlayerAssetsDataModule::SaveCarParkingData() const {
    // The current pieces are known to the garage alone, so without one the board saved last stays.
    if (!GarageLink::current) return;
    ParkingData board;
    GarageLink::current->ListPieces(board);
    std::erase_if(board.boxDatas, [](const BoxData& box) { return box.type == BoxType::Gift; });
    PrefsUtility::SetCarParkingData(ToJson(board));
}

void PlayerAssetsDataModule::SaveWaitingBoxes(const std::deque<BoxData>& boxes) const {
    PrefsUtility::SetWaitingBoxes(ToJson(WaitingBoxData{{boxes.begin(), boxes.end()}}));
}

void PlayerAssetsDataModule::AddtionLevelUp(AddtionType type) {
    const auto advance = [](int& level, int none) {
        // NextStep gives 0 after the last step, and max then keeps the level.
        level = std::max(level, NextStep(level, none));
    };
    if (type == AddtionType::CarSale) advance(m_CarSaleLevel, kNoCarSale);
    if (type == AddtionType::ProductionUp) advance(m_ProductionUpLevel, kNoProductionUp);
    SaveAddtionData();
}

// Walks the table from `none`, since the ids of the steps need not be consecutive. A `level` below
// the first step gives `none`.
int PlayerAssetsDataModule::StepUpTo(int level, int none) {
    int step = none;
    while (NextStep(step, none) != 0 && NextStep(step, none) <= level) step = NextStep(step, none);
    return step;
}

void PlayerAssetsDataModule::SaveAddtionData() const {
    PrefsUtility::SetAddtionData(
        ToJson(PlayerAddtionData{{{AddtionType::ProductionUp, m_ProductionUpLevel},
                                  {AddtionType::CarSale, m_CarSaleLevel}}}));
}

void PlayerAssetsDataModule::ExcuteSpeedUp(int timeSpan) {
    // A recorded one keeps the seconds it has used, counted up to now; a new one has used none.
    // The time the game was last left says nothing about it: that may lie ahead of now.
    if (IfSpeedUp) SecondsOfSpeedUp();
    // Taken before ReadSpeedUp, which sets IfSpeedUp for a new one as well. With 40 of 100 seconds
    // used, 60 more give a length of 160 and leave 120.
    const engine::TimeSpan used = IfSpeedUp ? m_SpeedUpUsed : engine::TimeSpan{};
    PrefsUtility::SetBeginSpeedUp(timeSpan);
    ReadSpeedUp();
    m_SpeedUpUsed = used;
    RefreshIcome();
}

// More than a reading: it updates m_SpeedUpUsed and may move the start. The result means something
// only while IfSpeedUp is true.
double PlayerAssetsDataModule::SecondsOfSpeedUp() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    // The clock went back, set by the player or put right. The start, in the save too,
    // goes back as far, so that the seconds used stay used and none comes back.
    if (IfSpeedUp && now - SpeedUpTimestamp < m_SpeedUpUsed) {
        // With 600 seconds used and the clock now at 11:30, the start becomes 11:20.
        SpeedUpTimestamp = now - m_SpeedUpUsed;
        PrefsUtility::SetSpeedUpStart(SpeedUpTimestamp);
    }
    m_SpeedUpUsed = now - SpeedUpTimestamp;
    return m_SpeedUpUsed.TotalSeconds();
}

bool PlayerAssetsDataModule::CheckSpeedUp() {
    // Running out does not clear the record; EndSpeedUp does.
    return IfSpeedUp && SecondsOfSpeedUp() < SpeedUpTimeLimit;
}

int PlayerAssetsDataModule::SpeedUpRestSec() {
    // The cast drops the fraction of the time used, so 40.7 of 100 seconds leave 60.
    return Saturated(SpeedUpTimeLimit - static_cast<int64_t>(SecondsOfSpeedUp()));
}

void PlayerAssetsDataModule::EndSpeedUp() {
    // The save and the members are cleared together, so that the next ExcuteSpeedUp starts a new
    // one. SpeedUpScaler keeps its value and does not tell whether one is running.
    PrefsUtility::SetStopSpeedUp();
    IfSpeedUp = false;
    SpeedUpTimestamp = {};
    SpeedUpTimeLimit = 0;
    m_SpeedUpUsed = {};
    // Comes last, so that the garage finds the speed-up gone.
    RefreshIcome();
}
