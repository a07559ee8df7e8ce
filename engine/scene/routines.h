#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace engine {

class Component;

/// Keeps the running routines. Components reach it through their own methods.
class Routines {
public:
    /// Delayed calls are routines too, but they go on while their node is inactive.
    enum class Kind { Routine, Call };

    /// Runs `routine` up to its first wait.
    static void Start(Component& owner, Kind kind, std::string name, Routine routine);

    /// Without a name, all of the owner's. A routine that stops itself runs on to its next wait.
    static void Stop(const Component& owner, Kind kind, std::optional<std::string_view> name);
    static bool IsRunning(const Component& owner, Kind kind, std::string_view name);

    static void ResumeDue();
    static void ResumeAtEndOfFrame();

    /// Frees those that have ended or were stopped. Never called from inside a routine.
    static void Sweep();
};

}  // namespace engine
