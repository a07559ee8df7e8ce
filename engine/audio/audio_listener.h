#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Where positional sounds are heard from. Of several, the one enabled last listens; with none,
/// they sound flat.
class AudioListener final : public Component {
public:
    /// Null when none is running.
    static AudioListener* Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
