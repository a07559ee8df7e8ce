#pragma once

#include <optional>

/// The top speed of a level race. Within a window of map levels it follows the player's results, up
/// after a win and down after a crash; elsewhere it is the road's own. What it learns is kept in
/// the race-side record, and so lasts until the game ends.
class MapNormalSpeed {
public:
    struct Levels {
        int m_MinMapLevel = 0, m_MaxMapLevel = 0;
        bool Contains(int mapLevel) const {
            return mapLevel >= m_MinMapLevel && mapLevel <= m_MaxMapLevel;
        }
    };

    /// The setting "trends_scope"; nothing unless that is two whole numbers, as in "11,100".
    static std::optional<Levels> Window();

    /// Reads its settings, and warns of a malformed window.
    MapNormalSpeed();

    float GetSpeed(int mapLevel) const;

    /// Call it for a win before the record's MapFailCount is cleared.
    void SetSpeed(bool isSuccess, int mapLevel) const;

private:
    bool Adapts(int mapLevel) const { return m_Window && m_Window->Contains(mapLevel); }

    std::optional<Levels> m_Window;
    float m_MinSpeed;
    float m_MaxSpeed;
    float m_AddValue;
    float m_ReduceValue;
};
