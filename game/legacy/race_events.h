#pragma once

#include "engine/scene/node.h"
#include "framework/core/event/payload.h"
#include "game/legacy/track/check_point_data.h"

// What happens in a level-scene race. All of it is delivered at once.

namespace GameElement {
class BaseCar;
}

enum class TutorialStep { None, BeginTurn, FinishTurn };

/// Which hint to show. With neither a tap nor a hold it is the one for letting go.
struct ShowHandTutorial {
    bool IfShowTutorial = false;
    bool IfTap = false;
    bool IfHold = false;
};
using ShowHandTutorialEventArgs = Bastrel::Payload<ShowHandTutorial>;

struct CarTutorial {
    TutorialStep CurrentStep = TutorialStep::None;
};
using CarTutorialEventArgs = Bastrel::Payload<CarTutorial>;

/// A car passed a checkpoint.
struct CheckPointInvoke {
    GameElement::BaseCar* CarElement = nullptr;
    CheckPointData CheckData;
};
using CheckPointInvokeEventArgs = Bastrel::Payload<CheckPointInvoke>;

/// The player finished, crashed or fell.
struct GameEnd {
    bool IfWin = false;
    engine::Ref<engine::Node> EndTrack;  ///< The finish line, on a win.
};
using GameEndEventArgs = Bastrel::Payload<GameEnd>;
