#pragma once

#include <functional>

#include "tools/drive/script.h"

namespace drive {

/// How `./play` plays a game off screen: a new one through its first launch, and a saved one as its
/// player would take it up. That one is first welcomed back, and then plays on from the line
/// `guide-step N` of the first launch at which the game's guide stands, or, past the guide, as a
/// returning player.
struct TakeUp {
    /// Reads welcome-back.drive and returning-player.drive in `folder`. Throws Failure.
    TakeUp(Script firstLaunch, const std::string& folder);

    /// Waits for the garage, which the save has then been read into, tells `choice` what it plays
    /// ("plays the first launch"…), and plays that to the end. Throws Failure.
    void Play(Driver& driver, const std::function<void(std::string_view)>& choice = {}) const;

    Script firstLaunch;
    Script welcomeBack;
    Script returning;
};

}  // namespace drive
