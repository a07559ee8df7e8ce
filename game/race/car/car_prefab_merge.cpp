/*
 * Registers CarPrefabMerge with the engine as a component, and does nothing more.
 */
#include "game/race/car/car_prefab_merge.h"

#include "engine/base/describe.h"

ENGINE_TYPE(CarPrefabMerge, engine::Component);
