/*
 * Ranks the cars by their order value, highest first, and holds back every rank until each car has
 * had a value above 0.
 */
#include "game/legacy/managers/race_order.h"

namespace GameElement {

void RaceOrder::Clear() {
    CarOrderList.clear();
    IfReadyToOrder = false;
}

void RaceOrder::Update() {
    const auto progress = [](const engine::Ref<BaseCar>& car) { return car->CurrentOrderValue(); };
    const auto hasStarted = [](int value) { return value > 0; };
    // Once true it stays true until Clear, so a value that drops later does not stop the sorting.
    IfReadyToOrder = IfReadyToOrder || std::ranges::all_of(CarOrderList, hasStarted, progress);
    if (IfReadyToOrder) std::ranges::sort(CarOrderList, std::greater(), progress);
}

int RaceOrder::RankOf(const BaseCar* car) const {
    for (int place = 0; IfReadyToOrder && place < std::ssize(CarOrderList); ++place)
        if (CarOrderList[place] == car) return place + 1;
    return -1;
}

}  // namespace GameElement
