#pragma once

namespace bench {

/// Plays the real game at 720 x 1280, off screen, and prints what it costs. Each line is measured
/// in a process of its own, so that none starts warm or inherits another's memory. False when one
/// fails.
bool PrintGameFigures();

}  // namespace bench
