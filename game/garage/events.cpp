/*
 * Builds the garage's events for whoever fires them: each Make here takes an event from Acquire
 * and then sets every field it declares, so that nothing can carry over from an earlier use.
 */
#include "game/garage/events.h"

#include "game/garage/car.h"

auto OnBuyCarEventArg::Make(int id, CurrencyType type, std::any userData) -> Ptr {
    Ptr event = Acquire();
    event->ID = id;
    event->Type = type;
    event->UserData = std::move(userData);
    return event;
}

auto OnBuyAdditonEventArg::Make(int level, AddtionType type, std::any userData) -> Ptr {
    Ptr event = Acquire();
    event->Level = level;
    event->Type = type;
    event->UserData = std::move(userData);
    return event;
}

auto OnGoldProduceCarEventArg::Make(int id, Car* car) -> Ptr {
    Ptr event = Acquire();
    event->ID = id;
    event->mCar = car;
    return event;
}
