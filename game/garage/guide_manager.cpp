/*
 * Shows the saved tutorial step and moves it on. Guide starts a routine that waits, reads the step
 * only then and has MenuForm show it. From there m_InGuide stays set until SetGuideState saves
 * another step and clears it, which also releases a routine waiting for the overlay to end. The
 * board and its form must exist before the first wait is over.
 */
#include "game/garage/guide_manager.h"

#include "engine/base/describe.h"
#include "game/data/player/prefs_utility.h"
#include "game/garage/forms/menu_form.h"
#include "game/garage/merge_master.h"

namespace {

constexpr float kSecondsBeforeStep = 0.5f;
constexpr float kSecondsBetweenLooks = 0.3f;

void Save(GuideState state) { PrefsUtility::SetGuideState(static_cast<int>(state)); }

/// Whether the two spaces that the merge step lights hold cars that can be merged.
bool HasPairToMerge(const ParkingManager& parking) {
    const ParkSpace &first = *parking.GetSpace(0), &second = *parking.GetSpace(1);
    return first.HasCar() && second.HasCar() && first.CarParked->CanMergeWith(*second.CarParked);
}

}  // namespace

ENGINE_TYPE(GuideManager, engine::Component);

GuideState GuideManager::State() { return static_cast<GuideState>(PrefsUtility::GetGuideState()); }

void GuideManager::Guide() { StartRoutine(UpdateGuide(kSecondsBeforeStep)); }

engine::Routine GuideManager::UpdateGuide(float firstWait) {
    co_await engine::Seconds(firstWait);
    while (m_InGuide) co_await engine::Seconds(kSecondsBetweenLooks);

    const MergeMaster& board = *MergeMaster::instance;
    // The dimming covers every way to get a pair, so without one the step could never end.
    if (State() == GuideState::Merge && !HasPairToMerge(*board.m_ParkingManager))
        Save(GuideState::GetCar2);

    MenuForm& form = *board.m_MenuForm;
    switch (State()) {
        case GuideState::EnterLevel: form.ShowGuideEnterLevel(); break;
        case GuideState::GetCar:
        case GuideState::GetCar2:
        case GuideState::GetCar3: form.ShowGuideBuyCar(); break;
        case GuideState::Merge: form.ShowGuideMerge(); break;
        default: form.HideGuide(); co_return;
    }
    // The default case has returned by now, so a finished guide never sets this.
    m_InGuide = true;
}

void GuideManager::SetGuideState(GuideState state, bool restart) {
    Save(state);
    m_InGuide = false;
    if (restart) return Guide();
    // A routine still waiting could otherwise put an overlay up after this call has hidden it.
    StopAllRoutines();
    MergeMaster::instance->m_MenuForm->HideGuide();
}
