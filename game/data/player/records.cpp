/*
 * Lists the records' fields and the enums' values for the engine. Salvage goes through these field
 * lists to fill a record from JSON, and notes damage where a listed field is missing.
 */
#include "game/data/player/records.h"

#include "engine/base/describe.h"

ENGINE_ENUM(BoxType, Gift, Video, AirDrop);
ENGINE_ENUM(CurrencyType, Gold, Diamond);
ENGINE_ENUM(AddtionType, ProductionUp, CarSale);

ENGINE_TYPE(PlayerData, void, lvl, exp, maxcar, selectCar, buyCar, gameLevel);
ENGINE_TYPE(CarData, void, level, index);
ENGINE_TYPE(BoxData, void, type, level, index);
ENGINE_TYPE(ParkingData, void, carDatas, boxDatas);
ENGINE_TYPE(WaitingBoxData, void, boxDatas);
ENGINE_TYPE(CurrencyData, void, type, num);
ENGINE_TYPE(PlayerCurrencyData, void, m_CurrencyData);
ENGINE_TYPE(AddtionData, void, type, level);
ENGINE_TYPE(PlayerAddtionData, void, m_AddtionData);
