/*
 * Gives the engine its type descriptions of the two tile components.
 */
#include "game/race/road/road_item.h"

#include "engine/base/describe.h"

ENGINE_TYPE(RoadItem, engine::Component);
ENGINE_TYPE(RoadFinish, engine::Component);
