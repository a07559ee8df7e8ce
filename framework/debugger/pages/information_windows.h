#pragma once

// The pages of facts, each read afresh in every frame. A row with only a title is unavailable.

#include "engine/base/time.h"
#include "framework/debugger/debugger_window.h"

namespace Bastrel {

/// A page that keeps nothing of its own; `Subject` only tells one from another.
template <class Subject>
class InformationWindow final : public ScrollableDebuggerWindowBase {
    void OnDrawScrollableWindow(engine::Gui& gui) override;
};

#define BASTREL_INFORMATION_WINDOW(Name)                  \
    using Name = InformationWindow<struct Name##Subject>; \
    template <>                                           \
    void Name::OnDrawScrollableWindow(engine::Gui& gui)

BASTREL_INFORMATION_WINDOW(SystemInformationWindow);
BASTREL_INFORMATION_WINDOW(EnvironmentInformationWindow);
BASTREL_INFORMATION_WINDOW(ScreenInformationWindow);
BASTREL_INFORMATION_WINDOW(GraphicsInformationWindow);
BASTREL_INFORMATION_WINDOW(InputSummaryInformationWindow);
BASTREL_INFORMATION_WINDOW(InputTouchInformationWindow);
BASTREL_INFORMATION_WINDOW(InputAccelerationInformationWindow);
BASTREL_INFORMATION_WINDOW(InputGyroscopeInformationWindow);
BASTREL_INFORMATION_WINDOW(InputCompassInformationWindow);
BASTREL_INFORMATION_WINDOW(SceneInformationWindow);
BASTREL_INFORMATION_WINDOW(PathInformationWindow);

class TimeInformationWindow final : public ScrollableDebuggerWindowBase {
    void OnDrawScrollableWindow(engine::Gui& gui) override;

    double _levelLoadTime = engine::Time::Now();  ///< The page is made as the launch scene starts.
};

class QualityInformationWindow final : public ScrollableDebuggerWindowBase {
    void OnDrawScrollableWindow(engine::Gui& gui) override;

    bool _applyExpensiveChanges = false;  ///< Every level applies in full, so it changes nothing.
};

}  // namespace Bastrel
