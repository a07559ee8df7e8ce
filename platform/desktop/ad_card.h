#pragma once

#include "engine/canvas/events/event_system.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/text.h"

namespace platform {

/// The full-screen card that stands in for a video or an interstitial. It counts down with the
/// application paused behind it, and destroys itself at zero or on the message "Close".
class AdCard final : public engine::Component {
public:
    static constexpr float kSeconds = 3;

    static void Describe(engine::TypeBuilder<AdCard>& type);

    bool OnMessage(std::string_view method, std::string_view argument) override;

    /// Told whether the card was watched to its end.
    std::function<void(bool)> onClosed;
    /// Less than kSeconds plays a viewer who skips.
    float closeAfter = kSeconds;

private:
    void OnUpdate() override;
    void Close();

    engine::Ref<engine::Text> m_Count;
    engine::Ref<engine::Image> m_Ring;
    engine::Ref<engine::InputModule> m_Input;  ///< The game's event system is paused with the game.
    float m_Watched = 0;
};

/// Replaces the English of the Text on its node. The cards are no part of the game, so they keep
/// their few words to themselves.
class AdWords final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AdWords>& type);

private:
    void OnCreate() override;

    std::string simplified;
    std::string traditional;
    std::string french;
    std::string russian;
};

}  // namespace platform
