#pragma once

// The garage's own events. Those about the player's data come with it.

#include "game/data/events/player_events.h"
#include "game/data/player/records.h"

class Car;

/// A car row of the shop was pressed.
struct OnBuyCarEventArg final : Bastrel::EventArgs<OnBuyCarEventArg> {
    static Ptr Make(int id, CurrencyType type, std::any userData = {});
    void OnRecycle() override { UserData.reset(); }

    int ID = 0;  ///< The car's level.
    CurrencyType Type = CurrencyType::Gold;
    std::any UserData;
};

/// An addition row of the shop was pressed.
struct OnBuyAdditonEventArg final : Bastrel::EventArgs<OnBuyAdditonEventArg> {
    static Ptr Make(int level, AddtionType type, std::any userData = {});
    void OnRecycle() override { UserData.reset(); }

    int Level = 0;  ///< The id of its row in the table.
    AddtionType Type = AddtionType::ProductionUp;
    std::any UserData;
};

/// A parked car's gold is due.
struct OnGoldProduceCarEventArg final : Bastrel::EventArgs<OnGoldProduceCarEventArg> {
    static Ptr Make(int id, Car* car);
    void OnRecycle() override { mCar = nullptr; }

    int ID = 0;             ///< The car's level.
    engine::Ref<Car> mCar;  ///< May be gone by now.
};

/// The player has seen a new car, which the garage now celebrates.
struct OnCarShowEffectEventArgs final : Bastrel::EventArgs<OnCarShowEffectEventArgs> {
    static Ptr Make() { return Acquire(); }
};
