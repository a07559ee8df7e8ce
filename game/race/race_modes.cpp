/*
 * Starts races in a fixed order: the road is laid, the car created and reset, and the camera
 * switched to its running state. Each mode then sets the top speed and goes on to the count-down.
 */
#include "game/race/race_modes.h"

#include "game/data/player/player_data_zelk.h"
#include "game/garage/guide_manager.h"
#include "game/race/camera_mgr.h"
#include "game/race/car/car_mgr.h"
#include "game/race/pages/toolkit/page_mgr.h"
#include "game/race/pages/ui_count_down.h"
#include "game/race/pages/ui_guide_fight.h"
#include "game/race/road/map_creator_endless.h"
#include "game/race/road/map_creator_normal.h"

void RaceBase::Start() {
    mapCreator->StartNew();
    DoStart();
}

// Shows no count-down itself; UIResurgence follows up with StartContinue.
void RaceBase::Restart(int startGridIndex) {
    mapCreator->StartRenew(startGridIndex);
    DoStart();
}

void RaceBase::StartContinue() {
    mapCreator->StartContinue();
    PageMgr::ShowPage<UICountDown>();
}

void RaceBase::DoStart() {
    CarMgr::GetInstance().CreateCar();
    CarMgr::GetInstance().ResetAllCar();
    CameraMgr::Inst->ChangeRunState();
}

RaceNormal::RaceNormal(GridMeshBuffer& tiles)
    : RaceBase(std::make_unique<MapCreatorNormal>(tiles)) {}

void RaceNormal::Start() {
    RaceBase::Start();
    // Set after the base has run, because that is where the car is created.
    CarMgr::GetInstance().SetPlayerCarMaxSpeed(
        m_MapNormalSpeed.GetSpeed(Global::gPlayerData->IMapLevel()));
    // At this stage of the guide its page takes the place of the count-down.
    if (GuideManager::State() == GuideState::EnterLevel)
        PageMgr::ShowPage<UIGuideFight>();
    else
        StartContinue();
}

RaceEndless::RaceEndless(GridMeshBuffer& tiles)
    : RaceBase(std::make_unique<MapCreatorEndless>(tiles)) {}

void RaceEndless::Start() {
    RaceBase::Start();
    // An endless run takes its top speed from the road, not from the adaptive model.
    CarMgr::GetInstance().SetPlayerCarMaxSpeed(MapCreator().maxSpeed);
    StartContinue();
}
