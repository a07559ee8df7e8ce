#pragma once

// The player's progress as it is stored. The fields' names and order are those of the JSON texts.

#include "engine/base/date_time.h"
#include "engine/base/type.h"

enum class BoxType { Gift, Video, AirDrop };
enum class CurrencyType { Gold, Diamond };
enum class AddtionType { ProductionUp, CarSale };

/// A record that can load and store itself. Not a base class, so that records stay aggregates.
template <class Record>
concept IDataToLocal = requires(Record record) {
    record.InitFromLocal();
    record.SaveToLocal();
};

struct PlayerData {
    static void Describe(engine::TypeBuilder<PlayerData>& type);

    // PlayerDataModule does both for it.
    void InitFromLocal() {}
    void SaveToLocal() const {}

    int lvl = 1;
    std::string exp = "0";  ///< Within the level.
    int maxcar = 1;         ///< The highest car level ever made.
    int selectCar = 1;      ///< The one chosen for racing.
    int buyCar = 1;         ///< The one that the quick-buy button offers.
    int gameLevel = 1;      ///< The race's map level.
};
static_assert(IDataToLocal<PlayerData>);

struct CarData {
    static void Describe(engine::TypeBuilder<CarData>& type);

    int level = 0;
    int index = 0;  ///< Its parking space, from 0.
};

struct BoxData {
    static void Describe(engine::TypeBuilder<BoxData>& type);

    BoxType type = BoxType::Gift;
    int level = 0;  ///< Of the car inside.
    int index = 0;  ///< Its parking space; -1 while it waits for one.
};

struct ParkingData {
    static void Describe(engine::TypeBuilder<ParkingData>& type);

    std::vector<CarData> carDatas;
    std::vector<BoxData> boxDatas;
};

/// The boxes that wait for room on the board, oldest first.
struct WaitingBoxData {
    static void Describe(engine::TypeBuilder<WaitingBoxData>& type);

    std::vector<BoxData> boxDatas;
};

struct CurrencyData {
    static void Describe(engine::TypeBuilder<CurrencyData>& type);

    CurrencyType type = CurrencyType::Gold;
    std::string num;
};

struct PlayerCurrencyData {
    static void Describe(engine::TypeBuilder<PlayerCurrencyData>& type);

    std::vector<CurrencyData> m_CurrencyData;
};

struct AddtionData {
    static void Describe(engine::TypeBuilder<AddtionData>& type);

    AddtionType type = AddtionType::ProductionUp;
    int level = 0;
};

struct PlayerAddtionData {
    static void Describe(engine::TypeBuilder<PlayerAddtionData>& type);

    std::vector<AddtionData> m_AddtionData;
};

/// The daily tasks. A day is 24 hours, counted from `DailyStart`.
struct DailyTaskInfo {
    int DailyCount = 0;           ///< The day that the counts belong to.
    engine::DateTime DailyStart;  ///< In universal time.
    int DailyPlayCount = 0;
    int DailyWinCount = 0;
    int DailyCombineCount = 0;
    int DailyTotalCount = 0;

    // Whose reward was claimed.
    bool IfPlayFinish = false;
    bool IfWinFinish = false;
    bool IfCombineFinish = false;
    bool IfTotalFinish = false;
};
