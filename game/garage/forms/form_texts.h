/*
 * Ties names in the code to rows of the language table, so that forms ask for a text by name.
 * Localized turns the name back into its row number, fetches the text and puts the values into it.
 */
#pragma once

#include "engine/base/format.h"
#include "game/data/assets/localization_extension.h"

/// The rows of the language table that the garage writes.
enum class FormText {
    // Each number is the key of a row, so changing one changes the words on screen. All are
    // written out, so a name added in between moves no other. A number absent here may still be in
    // use, as templates give theirs directly to Caption.
    Income = 1000,
    SignIn = 1001,
    Wheel = 1002,
    Exchange = 1003,
    Race = 1004,
    RaceLevel = 1005,
    Shop = 1006,
    Claim = 1009,
    ClaimDouble = 1010,
    UpgradeByVideo = 1011,
    AirdropByVideo = 1012,
    SpeedUp = 1013,
    CarTab = 1014,
    BuffTab = 1015,
    CarByVideo = 1016,
    Locked = 1017,
    Offline = 1020,
    OfflineInfo = 1021,
    Speed = 1030,
    Power = 1031,
    Balance = 1032,
    NormalAward = 1035,
    DoubleAward = 1036,
    SpeedUpBegun = 1056,
    LevelUp = 1058,
    LevelReward = 1059,
    NewCar = 1060,
    Owned = 1061,
    Airdrop = 1062,
    FreeUpgrade = 1063,
    FreeUpgradeInfo = 1064,
    PerSecond = 1065,
    SelectCar = 1069,
    SelectCarInfo = 1070,
    CarLevel = 1071,
    CarScore = 1072,
    Select = 1073,
    Loading = 1082,
    NoSpace = 1083,
    NoDiamonds = 1084,
    NoGold = 1085,
    Bought = 1086,
    GuideRace = 1091,
    GuideBuy = 1092,
    GuideMerge = 1093,
    ExchangeRefused = 1094,
    ExchangeDone = 1095,
    AirdropRefused = 2000,
    Tasks = 2010,
    PlayTask = 2011,
    WinTask = 2012,
    MergeTask = 2013,
    TotalTask = 2014,
    Return = 2015,
    SpeedUpInfo = 2100,
};

/// In the player's language, with `values` in its places.
template <class... Values>
std::string Localized(FormText id, const Values&... values) {
    // For example, CarScore with the value 35 fetches row 1072 and formats it with 35.
    return engine::Format(LocalizationExtension::GetInfoById(static_cast<int>(id)), values...);
}
