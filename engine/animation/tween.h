#pragma once

#include <cstdint>
#include <functional>

#include "engine/animation/ease.h"
#include "engine/base/math.h"
#include "engine/base/object.h"

namespace engine {

class Node;

/// A handle to a value that moves over game time:
///
///     m_Fade = Tween::Between(*this, 0.0f, 1.0f, 0.3f, [this](float a) { SetAlpha(a); })
///                  .WithEase(Ease::InSine)
///                  .OnComplete([this] { Close(); });
///
/// It runs whether or not the handle is kept, and also while its owner is inactive. It ends
/// without another call once its owner is destroyed. An empty or stale handle does nothing.
class Tween {
public:
    Tween() = default;

    /// Calls `update` once a frame, after the components' updates, the last time with `to` itself.
    /// `T` is a number, a vector or a colour. The ease is OutQuad unless told otherwise.
    template <class T, class Update>
    static Tween Between(const Object& owner, T from, T to, float seconds, Update update) {
        return Start(owner, seconds, [=](float share) mutable {
            update(share == 1 ? to : static_cast<T>(from + (to - from) * share));
        });
    }

    /// Takes the node's local scale from what it is now to `to`.
    static Tween Scale(Node& node, Vec3 to, float seconds);

    /// Swells the node's local scale by `strength` and lets it spring back, with `vibrato` swings a
    /// second (two at least). `elasticity`, from 0 to 1, is how far it swings below its size.
    static Tween PunchScale(Node& node, Vec3 strength, float seconds, int vibrato = 10,
                            float elasticity = 1);

    Tween WithEase(Ease ease) const;

    /// Called after the last update.
    Tween OnComplete(std::function<void()> complete) const;

    bool IsRunning() const;

    /// Ends it where it is, without completing.
    void Kill() const;

    /// The host's part of a frame. A tween that starts in here first moves in the next frame.
    static void AdvanceAll(float seconds);

private:
    static Tween Start(const Object& owner, float seconds, std::function<void(float)> update);

    uint64_t m_Id = 0;
};

}  // namespace engine
