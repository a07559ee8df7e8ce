#pragma once

// What the garage needs of the layers above it.

#include "engine/base/object.h"
#include "engine/base/statics.h"

/// The race, as the garage's race button sees it.
class RaceStarter {
public:
    /// Set by the race manager when it is created.
    static inline auto& current = engine::GameStatic<engine::Ref<RaceStarter>>();

    virtual void HideGarageCamera() = 0;
    virtual void StartGame() = 0;

protected:
    ~RaceStarter() = default;
};

/// Marks the procedure during which the garage may start a race.
class GarageProcedure {
protected:
    ~GarageProcedure() = default;
};
