#pragma once

#include "engine/host/host.h"
#include "engine/scene/routine.h"

/// One of the timed waits of the loading screen. It lends its first frame to the graphics, which
/// get ready for more of what the garage and the race draw, so that their first frames need not
/// stop for that. The wait is timed from the start of that frame, so a longer frame stays within
/// it, unless it passes the longest that a frame may advance the game.
inline engine::Wait LoadingWait(float seconds) {
    engine::Host::Current().GetDevices().display->WarmUp();
    return engine::Seconds(seconds);
}
