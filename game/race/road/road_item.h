#pragma once

#include <string>

#include "engine/scene/component.h"

/// On every tile that was made from a template.
class RoadItem final : public engine::Component {
public:
    void SetType(std::string_view kind) { type = kind; }

    // The road builder scales and textures a tile itself.
    void SetScale(float /*scale*/) {}
    void SetTexture(std::string_view /*Name*/) {}

    std::string type;  ///< The template's name, by which the pool sorts it.
};

/// Marks the finish tile.
class RoadFinish final : public engine::Component {};
