#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

/// The sparkle of a collected pickup, which switches itself off again.
class SceneObjEffect final : public engine::Component {
public:
    /// From its start, for that long.
    void Play(engine::Vec3 position, float seconds);
    bool IsFree() const { return m_fDelayTime <= 0; }

private:
    void OnUpdate() override;

    float m_fDelayTime = 0;
};
