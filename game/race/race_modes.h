#pragma once

#include <memory>

#include "game/race/car/map_normal_speed.h"
#include "game/race/road/map_creator_base.h"

/// A way to race: it owns a road builder, and puts a new car on what that lays.
class RaceBase {
public:
    virtual ~RaceBase() = default;

    /// Lays the road from its beginning.
    virtual void Start();
    virtual void Restart(int startGridIndex);
    virtual void Stop() { mapCreator->Stop(); }
    virtual void Update() = 0;

    /// Brings the road's weather and shows the count-down, whose end starts the car.
    virtual void StartContinue();

    MapCreatorBase& MapCreator() const { return *mapCreator; }

protected:
    explicit RaceBase(std::unique_ptr<MapCreatorBase> creator) : mapCreator(std::move(creator)) {}

private:
    void DoStart();

    std::unique_ptr<MapCreatorBase> mapCreator;
};

/// The road of the player's map level, from start to finish.
class RaceNormal final : public RaceBase {
public:
    explicit RaceNormal(GridMeshBuffer& tiles);

    /// The very first race waits behind the guide page.
    void Start() override;
    void Update() override {}

    MapNormalSpeed& GetMapNormalSpeed() { return m_MapNormalSpeed; }

private:
    MapNormalSpeed m_MapNormalSpeed;
};

/// A road that goes on until the car falls off.
class RaceEndless final : public RaceBase {
public:
    explicit RaceEndless(GridMeshBuffer& tiles);

    void Start() override;
    void Update() override { MapCreator().Update(); }
};
