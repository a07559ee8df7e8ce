#pragma once

#include <optional>
#include <string>

namespace engine {

/// How SQLite opens files, for every connection of the process, since it has one way for all: it
/// never waits, and it keeps only what a store is made of (files and folders) and the two devices
/// that SQLite opens for itself. Where that way cannot be changed it warns, and the check of a
/// store before each read is all that keeps a named pipe from holding the game. Installed once, as
/// the host starts; later calls do nothing.
void InstallPreferenceFileLayer();

/// What the layer last refused to open on this thread, for what it is: "it is a named pipe, not a
/// file". SQLite hears only that the open failed. Nothing when it has refused nothing since the
/// last call.
std::optional<std::string> TakeRefusal();

}  // namespace engine
