#pragma once

#include "engine/scene/component.h"

/// Starts the attribution SDK when its scene starts, without the ids that could identify a player.
class AppsFlyerObject final : public engine::Component {
    void OnStart() override;
};
