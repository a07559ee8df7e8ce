#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "game/race/car/car_ai_control.h"

/// Owns the cars of a race, passes input to the player's, and tells how far that has come.
class CarMgr final : public Singleton<CarMgr> {
public:
    static CarMgr& GetInstance() { return Instance(); }

    /// Replaces the player's car with a new one of the selected kind, and points the camera at it.
    void CreateCar();

    /// Puts the player's car on the start, at rest, and ends the computer's cars.
    void ResetAllCar();
    void ResetCarTransform(engine::Node& car);

    /// Nothing happens for a zero direction.
    void ResetPosCar(engine::Vec3 vpos, engine::Vec3 vDir);

    /// A negative `Id` is any car. With `isTest` it becomes the player's; else it starts at once.
    CarAIControl* CreateAICar(engine::Vec3 vPos, bool isTest, int Id, float moveSpeed,
                              float downSpeed = 0, float changeVal = 0);

    // Without a car these do nothing.
    void StartPlay();
    void OnDown();
    void OnUp();

    /// Null before the first race. After a race its car stays until the next one starts.
    CarControl* PlayerCar() const { return m_CurCar; }
    engine::Node& CarRoot();

    float PlayerCarMaxSpeed() const { return playerCarMaxSpeed; }
    void SetPlayerCarMaxSpeed(float speed);

    bool FinishState() const { return _isFinish; }
    void setFinishState(bool finished) { _isFinish = finished; }

    /// From the start position. It needs a car.
    float GetCurRunLength() const;
    /// The same, but 0 outside a race.
    float GetCarRunLength() const;
    /// In percent of the whole road, also after a revive; at most 100.
    int GetCurProgress() const;

private:
    engine::Ref<engine::Node> m_CarRoot;
    engine::Ref<CarControl> m_CurCar;
    bool _isFinish = false;
    float playerCarMaxSpeed = 0;
    std::vector<engine::Ref<CarAIControl>> CarAIList;
};
