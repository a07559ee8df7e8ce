/*
 * Describes the fields of a track asset to the engine.
 */
#include "game/legacy/track/track_data.h"

#include "engine/base/describe.h"

ENGINE_TYPE(TrackData, engine::Asset, TrackNames, TrackNums, TurnNums);
