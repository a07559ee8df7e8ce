#pragma once

#include "engine/base/math.h"

/// A checkpoint's place in its track, and the straight stretch from it to the next. As it is made
/// without arguments, it stands for no checkpoint.
struct CheckPointData {
    CheckPointData() = default;
    CheckPointData(int index, int total, engine::Vec3 checkPos, engine::Vec3 nextPos,
                   engine::Vec3 checkDir, bool hasNext);

    /// Grows by a million with each checkpoint, and by one with each tenth of a unit past it.
    int GetOrderValue(engine::Vec3 currentPos) const;
    /// From 0 to 1, with every stretch counting alike; -1 for no checkpoint.
    float GetGamePercent(engine::Vec3 currentPos) const;
    /// To the next checkpoint; 0 from the last.
    float GetDistance() const { return IsLast() ? 0 : deltaDistance; }
    void SetPercentInfo(float totalLen, float beginLen);

    int CheckIndex = -1;
    int CheckNum = 0;
    engine::Vec3 CheckPos{}, NextPos{}, CheckDir{};
    float deltaDistance = 1;
    bool HasNext = false;  ///< Despite its name, set on the last checkpoint only.
    float TotalDis = 0;    ///< The length of the whole chain,
    float BeginDis = 0;    ///< and of its part before this checkpoint.

private:
    bool IsLast() const { return CheckIndex + 1 == CheckNum; }
    float DistancePast(engine::Vec3 point) const { return glm::dot(point - CheckPos, CheckDir); }
};
