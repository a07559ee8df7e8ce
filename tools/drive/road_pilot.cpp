#include "game/race/car/car_mgr.h"
#include "game/race/race_mgr.h"
#include "tools/drive/autopilot.h"

namespace drive {
namespace {

/// Drives the level roads and the endless one: it begins each drift one turning radius before the
/// middle of the next straight.
class RoadPilot final : public Pilot {
public:
    std::optional<bool> WantsFingerDown(float lateness) override {
        const bool racing = RaceMgr::Inst && RaceMgr::Inst->IsPlaying;
        CarControl* car = racing ? CarMgr::GetInstance().PlayerCar() : nullptr;
        if (!car || !car->isCanMove() || car->isFinish()) return {};
        if (car != m_Car) {
            m_Car = car;
            m_Down = false;
            m_TurnedInto = 0;
        }

        if (const MapGrid* next = NextTurn()) {
            const engine::Vec2 middle = next->Area().Center();
            const float ahead =
                m_Down ? car->position().x - middle.x : car->position().z - middle.y;
            if (ahead <= car->m_fCurMoveSpeed() * (car->DriftControl - lateness)) {
                m_Down = !m_Down;
                m_TurnedInto = next->index;
            }
        }
        return m_Down;
    }

private:
    /// The first laid tile ahead that runs the other way.
    const MapGrid* NextTurn() const {
        for (const MapGrid& grid : RaceMgr::Inst->GetCurRaceMode()->MapCreator().mapInfo->mapGrids)
            if (grid.index > m_TurnedInto && grid.roadTrans && grid.IsForward() == m_Down)
                return &grid;
        return nullptr;
    }

    engine::Ref<CarControl> m_Car;
    bool m_Down = false;
    int m_TurnedInto = 0;  ///< A tile's index.
};

DRIVE_PILOT(RoadPilot);

}  // namespace
}  // namespace drive
