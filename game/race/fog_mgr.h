#pragma once

#include "engine/animation/tween.h"
#include "engine/base/color.h"
#include "framework/core/singleton.h"

/// Drives the world's fog for the race.
class FogMgr final : public Singleton<FogMgr>, public engine::Object {
public:
    static constexpr float kDefaultStart = 45;
    static constexpr float kDefaultEnd = 100;

    static FogMgr& GetInstance() { return Instance(); }

    /// Sets the default distances, without switching the fog on.
    FogMgr();

    void OpenFog(engine::Color tarColor, float fStartParam, float fEndParam, bool isTween);

    /// Leaves colour and distances as they are.
    void CloseFog();

private:
    engine::Tween fogColorTween, fogStartTween, fogEndTween;
};
