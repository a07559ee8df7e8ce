#pragma once

#include "game/legacy/car/base_car.h"

namespace GameElement {

/// Who leads, as of the last time that a car passed a checkpoint.
class RaceOrder {
public:
    void Clear();
    void Enter(BaseCar& car) { CarOrderList.emplace_back(car); }
    /// Sorts the cars, provided that all of them have got past the first checkpoint by now.
    void Update();
    /// 1 for the leader; -1 until they are first sorted.
    int RankOf(const BaseCar* car) const;

private:
    std::vector<engine::Ref<BaseCar>> CarOrderList;
    bool IfReadyToOrder = false;
};

}  // namespace GameElement
