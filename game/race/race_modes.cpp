#include "game/race/race_modes.h"

#include "game/data/player/player_data_zelk.h"
#include "game/race/camera_mgr.h"
#include "game/race/car/car_mgr.h"
#include "game/race/road/map_creator_endless.h"
#include "game/race/road/map_creator_normal.h"

void RaceBase::Start() {
    mapCreator->StartNew();
    DoStart();
}

void RaceBase::Restart(int startGridIndex) {
    mapCreator->StartRenew(startGridIndex);
    DoStart();
}

void RaceBase::StartContinue() { mapCreator->StartContinue(); }

void RaceBase::DoStart() {
    CarMgr::GetInstance().CreateCar();
    CarMgr::GetInstance().ResetAllCar();
    CameraMgr::Inst->ChangeRunState();
}

RaceNormal::RaceNormal(GridMeshBuffer& tiles)
    : RaceBase(std::make_unique<MapCreatorNormal>(tiles)) {}

void RaceNormal::Start() {
    RaceBase::Start();
    CarMgr::GetInstance().SetPlayerCarMaxSpeed(
        m_MapNormalSpeed.GetSpeed(Global::gPlayerData->IMapLevel()));
    StartContinue();
}

RaceEndless::RaceEndless(GridMeshBuffer& tiles)
    : RaceBase(std::make_unique<MapCreatorEndless>(tiles)) {}

void RaceEndless::Start() {
    RaceBase::Start();
    CarMgr::GetInstance().SetPlayerCarMaxSpeed(MapCreator().maxSpeed);
    StartContinue();
}
