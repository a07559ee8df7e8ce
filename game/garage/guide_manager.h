#pragma once

#include "engine/scene/component.h"

/// The steps in their order. The numbers are saved.
enum class GuideState { EnterLevel, GetCar, Merge, GetCar2, GetCar3, None };

/// Leads a new player through the first race, three purchases and a merge. The step is saved;
/// MenuForm shows it, and whoever sees the player act moves it on.
class GuideManager final : public engine::Component {
public:
    static GuideState State();
    bool NeedGuide() const { return State() != GuideState::None; }

    /// A step's overlay has been shown, and the step is not over.
    bool InGuide() const { return m_InGuide; }

    /// Meanwhile the two lit cars can only be merged: moved or sold, the step could never end.
    bool IsTeachingMerge() const { return m_InGuide && State() == GuideState::Merge; }

    /// Shows the saved step in half a second.
    void Guide();
    engine::Routine UpdateGuide(float firstWait);

    /// With `restart` the new step shows in half a second; without, the dimming ends now.
    void SetGuideState(GuideState state, bool restart);

private:
    bool m_InGuide = false;
};
