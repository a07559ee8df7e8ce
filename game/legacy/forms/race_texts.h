#pragma once

#include "game/data/assets/localization_extension.h"

/// The rows of the language table that the forms of the level-scene race write.
enum class RaceText {
    StartLevel = 1005,
    LostTip = 1033,
    ResultLevel = 1074,
    Lost = 1075,
    Won = 1076,
    GarageTip = 1077,
    Back = 1078,
    Reward = 1079,
    Hold = 1088,
    Release = 1089,
    Tap = 1090,
    Play = 1097,
    Claim = 1098,
    ClaimDouble = 1099,
    BeginnerTip = 2016,
};
