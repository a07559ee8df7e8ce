#pragma once

#include <gtest/gtest.h>

#include "framework/core/utility/json.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/player_data_module.h"
#include "game/data/tables/common_data.h"
#include "game/data/tables/rows.h"
#include "game/garage/merge_master.h"
#include "tools/drive/driver.h"
#include "tools/drive/saved_garage.h"
#include "tools/drive/sight.h"

using drive::SavedGarage;

/// The whole game, started and waiting in the garage. It must log no error.
class GarageGame : public drive::Driver {
public:
    /// From whatever the data folder holds.
    explicit GarageGame(drive::Setup setup) : Driver(std::move(setup)) { AwaitGarage(); }

    explicit GarageGame(const SavedGarage& saved, drive::Setup setup = {})
        : Driver(std::move(setup)) {
        saved.Store();
        AwaitGarage();
    }

    /// With what `store` puts in the preferences before the game loads its tables.
    GarageGame(drive::Setup setup, const std::function<void()>& store) : Driver(std::move(setup)) {
        store();
        AwaitGarage();
    }

    ~GarageGame() override { EXPECT_EQ(Errors(), std::vector<std::string>()); }

    static MergeMaster& Board() { return *MergeMaster::instance; }
    static PlayerDataModule& Player() { return PlayerDataModule::Get(); }
    static PlayerAssetsDataModule& Assets() { return PlayerAssetsDataModule::Get(); }

    /// The level on each space up to the last that is taken: negative in a box, 0 for none.
    static std::vector<int> Pieces() {
        std::vector<int> levels;
        for (const ParkSpace* space : Board().m_ParkingManager->Spaces()) {
            levels.push_back(space->HasCar()   ? space->CarParked->m_Level
                             : space->HasBox() ? -space->BoxParked->m_Level
                                               : 0);
        }
        while (!levels.empty() && levels.back() == 0) levels.pop_back();
        return levels;
    }

    static engine::Vec2 SpaceAt(int index) {
        return drive::PlaceOf(Board().m_ParkingManager->GetSpace(index)->GetNode())->Center();
    }

    /// In far less time than a merge takes.
    void Move(int from, int to) { Drag(SpaceAt(from), SpaceAt(to), 0); }
    void Sell(int from) { Drag(SpaceAt(from), drive::PlaceOf(Find("Bin"))->Center(), 0); }

private:
    void AwaitGarage() {
        if (!WaitUntil([] { return MergeMaster::instance && Board().IfInited(); }))
            throw drive::Failure("The garage does not start.");
        Frames(2);
    }
};
