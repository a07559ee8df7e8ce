#pragma once

#include "engine/assets/asset.h"

/// A track as the list of its pieces.
class TrackData final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<TrackData>& type);

    std::vector<std::string> TrackNames;  ///< Of the pieces' templates, from start to finish.
    int TrackNums = 0;
    int TurnNums = 0;
};
