/*
 * Turns a car's position into a ranking value and a share of the track, by projecting it onto the
 * direction from a checkpoint.
 */
#include "game/legacy/track/check_point_data.h"

using namespace engine;

CheckPointData::CheckPointData(int index, int total, Vec3 checkPos, Vec3 nextPos, Vec3 checkDir,
                               bool hasNext)
    : CheckIndex(index),
      CheckNum(total),
      CheckPos(checkPos),
      NextPos(nextPos),
      CheckDir(Normalized(checkDir)),
      deltaDistance(glm::distance(checkPos, nextPos)),
      HasNext(hasNext) {}

int CheckPointData::GetOrderValue(Vec3 currentPos) const {
    if (CheckIndex < 0) return 0;
    // At 35.5 units past checkpoint 2 this gives 2,000,355; behind it the projection is negative
    // and lowers the value.
    return CheckIndex * 1'000'000 + static_cast<int>(10 * DistancePast(currentPos));
}

float CheckPointData::GetGamePercent(Vec3 currentPos) const {
    if (CheckIndex < 0) return -1;
    // Also keeps a lone checkpoint from dividing by zero below. With five, halfway past index 1
    // gives 1.5 / 4 = 0.375.
    if (IsLast()) return 1;
    return (CheckIndex + Clamp01(DistancePast(currentPos) / deltaDistance)) / (CheckNum - 1);
}

void CheckPointData::SetPercentInfo(float totalLen, float beginLen) {
    TotalDis = totalLen;
    BeginDis = beginLen;
}
