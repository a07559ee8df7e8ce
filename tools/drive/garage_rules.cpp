/*
 * Compares the pieces that really hang under each parking space in the node tree with what the
 * space says of itself, after a look at the player's funds. The first breach ends the check with a
 * Failure that gives the numbers.
 */
#include "tools/drive/garage_rules.h"

#include "game/data/player/player_assets_data_module.h"
#include "game/garage/merge_master.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

template <class Piece>
int CountOn(const ParkSpace& space) {
    const auto pieces = space.GetNode().GetAllInChildren<Piece>();
    // A destroyed piece can still be found among the children, and would otherwise count as a
    // second one after a merge.
    return static_cast<int>(
        std::ranges::count_if(pieces, [](const Piece* piece) { return !piece->IsDestroyed(); }));
}

}  // namespace

void CheckGarageRules() {
    if (!MergeMaster::instance || !MergeMaster::instance->IfInited()) return;
    const auto& assets = PlayerAssetsDataModule::Get();
    if (assets.Gold < 0 || assets.Diamond < 0) {
        throw Failure(engine::Format("The player has {0} gold and {1} diamonds.", assets.Gold,
                                     assets.Diamond));
    }
    for (const ParkSpace* space : MergeMaster::instance->m_ParkingManager->Spaces()) {
        const int cars = CountOn<Car>(*space), boxes = CountOn<Box>(*space);
        // The flags count as 0 or 1, so one car on a space whose HasCar is false gives 1 != 0 and
        // throws.
        if (cars + boxes > 1 || cars != space->HasCar() || boxes != space->HasBox()) {
            throw Failure(engine::Format("Space {0} holds {1} cars and {2} boxes.", space->Index,
                                         cars, boxes));
        }
    }
}

}  // namespace drive
