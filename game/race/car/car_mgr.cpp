/*
 * Creates, places and resets the cars under one root node, and measures how far the player's has
 * come. CreateCar or a test call of CreateAICar sets m_CurCar, and input, speed and progress all
 * go through it. Computer cars are kept in a list until ResetAllCar empties it. The player's top
 * speed is stored here as well, so that it outlasts the car.
 */
#include "game/race/car/car_mgr.h"

#include "engine/base/random.h"
#include "game/data/player/player_data_zelk.h"
#include "game/data/text_tables/table_mgr.h"
#include "game/data/utility/extend_tool.h"
#include "game/race/camera_mgr.h"
#include "game/race/race_mgr.h"
#include "game/race/resource_mgr.h"

using namespace engine;

namespace {

const Vec3 kFacingTheRoad{0, 180, 0};

}  // namespace

void CarMgr::CreateCar() {
    // The pointer is cleared before the node goes, so if loading fails below, the manager holds no
    // car instead of a destroyed one.
    if (m_CurCar) std::exchange(m_CurCar, nullptr)->GetNode().Destroy();
    const CarDesc& desc =
        Game::TableMgr::GetInstance().GetCarDesc(Global::gPlayerData->iCurUsedCarId);
    Node* car = ResourceMgr::LoadCar(desc.model, &CarRoot());
    if (!car) return;
    ResetCarTransform(*car);
    car->transform.SetLocalScale(Vec3(desc.mapScale));
    m_CurCar = ExtendTool::AddMissingComponent<CarControl>(*car);
    m_CurCar->Init(desc);
    CameraMgr::Inst->SetTarget(*m_CurCar);
}

void CarMgr::ResetAllCar() {
    if (m_CurCar) {
        m_CurCar->Reset();
        ResetCarTransform(m_CurCar->GetNode());
        m_CurCar->GetNode().SetActive(true);
        m_CurCar->MoveSpeed = playerCarMaxSpeed;
    }
    // The list is emptied before any rival changes state, and the loop walks the old contents.
    for (CarAIControl* rival : std::exchange(CarAIList, {}))
        if (rival) rival->SetState(CarState::Die);
}

void CarMgr::ResetCarTransform(Node& car) {
    if (car.Parent() != &CarRoot()) car.SetParent(&CarRoot());
    // Set after the change of parent, so that the move cannot shift the car off the start.
    car.transform.SetPosition(RaceMgr::Inst->GetStartPos());
    car.transform.SetLocalEuler(kFacingTheRoad);
}

void CarMgr::ResetPosCar(Vec3 vpos, Vec3 vDir) {
    // A zero direction gives nothing to look along, so the position is left unchanged too.
    if (vDir == Vec3(0) || !m_CurCar) return;
    m_CurCar->GetTransform().SetPosition(vpos);
    m_CurCar->GetTransform().SetRotation(LookAlong(vDir));
}

// The last two parameters are ignored. A moveSpeed of 0 or less keeps the speed that the car has
// after Init.
CarAIControl* CarMgr::CreateAICar(Vec3 vPos, bool isTest, int Id, float moveSpeed, float, float) {
    Game::TableMgr& tables = Game::TableMgr::GetInstance();
    if (Id < 0) Id = Random::Shared().Next(static_cast<int>(tables.GetCarDescList().size()));
    const CarDesc& desc = tables.GetCarDesc(Id);
    Node* node = ResourceMgr::LoadCar(desc.model, &CarRoot());
    if (!node) return nullptr;
    node->transform.SetPosition(vPos);

    CarAIControl& car = *CarAIList.emplace_back(node->Add<CarAIControl>());
    car.Init(desc);
    if (m_CurCar) CameraMgr::Inst->SetTarget(*m_CurCar);
    node->transform.SetLocalEuler(kFacingTheRoad);
    if (moveSpeed > 0) car.MoveSpeed = moveSpeed;
    // A test car waits for CarMgr::StartPlay like any player's car.
    if (isTest)
        m_CurCar = car;
    else
        car.StartPlay();
    return &car;
}

void CarMgr::StartPlay() {
    if (m_CurCar) m_CurCar->StartPlay();
}

void CarMgr::OnDown() {
    if (m_CurCar) m_CurCar->OnDown();
}

void CarMgr::OnUp() {
    if (m_CurCar) m_CurCar->OnUp();
}

Node& CarMgr::CarRoot() {
    if (!m_CarRoot) m_CarRoot = Node::Create("CarRoot");
    return *m_CarRoot;
}

void CarMgr::SetPlayerCarMaxSpeed(float speed) {
    // Kept even without a car, since ResetAllCar applies it to the next one.
    playerCarMaxSpeed = speed;
    if (m_CurCar) m_CurCar->MoveSpeed = speed;
}

float CarMgr::GetCurRunLength() const {
    return m_CurCar->curRunLength() - RaceMgr::Inst->GetStartLength();
}

float CarMgr::GetCarRunLength() const {
    return RaceMgr::Inst->IsPlaying && m_CurCar ? GetCurRunLength() : 0;
}

int CarMgr::GetCurProgress() const {
    const RaceMgr& race = *RaceMgr::Inst;
    // DefaultFinishLength adds the road covered before a revive. With 130 run, 50 from before and
    // a total of 240, the share is 0.75 and the result 75. Rounding down keeps 99.9 at 99, so 100
    // means the whole length.
    const float share = (GetCurRunLength() + race.DefaultFinishLength()) / race.LevelTotalLength();
    return static_cast<int>(std::min(100.0f, std::floor(share * 100)));
}
