#pragma once

#include "engine/base/delegate.h"

/// A page's offer of a reward for watching a video.
class VideoOffer final : public engine::Object {
public:
    static bool IsReady();

    /// Calls `refresh` whenever a video has loaded, for the rest of the run.
    static void WhenLoaded(engine::Delegate<> refresh);

    /// Plays a video, and calls `reward` once if it earns that. False when no video is ready.
    bool Play(engine::Delegate<> reward);

    /// A video that was asked for earns nothing any more.
    void Withdraw() { m_Reward = nullptr; }

private:
    engine::Delegate<> m_Reward;
};
