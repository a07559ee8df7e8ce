#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

namespace Game {

/// An effect that removes itself when its time is up.
class PlayEffect final : public engine::Component {
public:
    /// Places the effect `eType` at `vPos` below `FollowObj`, if given, facing along `vDir` unless
    /// that is zero. Null when there is no such effect.
    static PlayEffect* PlayGameEffect(std::string_view eType, engine::Vec3 vPos, engine::Vec3 vDir,
                                      engine::Node* FollowObj, float TotalTime,
                                      std::function<void()> action = {});

    /// Plays it from the start. Without a time above 0 it stays until it is removed.
    void Init(float TotalTime);
    void Release();

    /// Ends it now.
    void OnReleaseObj();

private:
    void OnUpdate() override;

    float m_fTotalTime = 0;
    float m_fCurTime = 0;
    std::function<void()> m_CallBack;
};

}  // namespace Game
