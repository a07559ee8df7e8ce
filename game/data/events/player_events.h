#pragma once

// What the player's data announces through Mod::Event. Each Make takes the fields in order.

#include <any>

#include "engine/base/big_integer.h"
#include "framework/core/event/event_mod.h"
#include "framework/core/event/payload.h"

/// Gold and diamonds were saved. Both are given as digits.
struct CurrencyChange {
    std::string DiamondNum;
    std::string GoldNum;
    std::any UserData;
};
using OnCurrencyChangeEventArg = Bastrel::Payload<CurrencyChange>;

struct LevelReached {
    int Level = 0;
    std::any UserData;
};
/// A merge made a higher car than ever before.
using OnGetNewCarEventArg = Bastrel::Payload<LevelReached, struct NewCarTag>;
/// The player's level rose.
using LevelUpgradeEventArg = Bastrel::Payload<LevelReached, struct PlayerLevelTag>;

/// A merge added experience, and the level stayed.
struct ExpAdded {
    engine::BigInteger Exp;  ///< The player's level; ask PlayerDataModule for the experience.
    std::any UserData;
};
using ExpAddEventArg = Bastrel::Payload<ExpAdded>;
