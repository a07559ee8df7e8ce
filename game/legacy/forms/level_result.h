#pragma once

/// The outcome of the last level-scene race, as both forms that can follow one settle it.
class LevelResult {
public:
    /// Reads the outcome. A win advances the game level, so call it once for each race.
    static LevelResult Settle();

    /// Pays a winner the reward that many times, and asks for the garage. False, with nothing done,
    /// from the second call on.
    bool ClaimAndLeave(int times = 1);

    int level = 0;  ///< The one that was raced.
    bool won = false;
    int reward = 0;  ///< Diamonds.

private:
    bool m_Claimed = false;
};
