/*
 * Holds the game at the bundle check: OnEnter starts it, the completion event sets a flag, and
 * OnTick sees the flag and moves on to PreloadProcedure.
 */
#include "game/flow/update_procedure.h"

#include "engine/base/describe.h"
#include "framework/resource/resource_mod.h"
#include "game/flow/preload_procedure.h"

using namespace Bastrel;

ENGINE_TYPE(UpdateProcedure, BaseProcedure);

void UpdateProcedure::OnEnter(Machine&) {
    // Handlers come first, so that a check that ends within the call is still noticed.
    Listen(&UpdateProcedure::OnResourceUpdateFailure, &UpdateProcedure::OnResourceCheckComplete);
    CheckResources();
}

void UpdateProcedure::CheckResources() { Mod::Resource->BundleCheck(); }

void UpdateProcedure::OnTick(Machine& fsm, float, float) {
    if (_resourceInitComplete) ChangeState<PreloadProcedure>(fsm);
}

void UpdateProcedure::OnResourceCheckComplete(const BundleCheckCompleteEventArgs&) {
    _resourceInitComplete = true;
}

// Only logged: a failure does not end the wait.
void UpdateProcedure::OnResourceUpdateFailure(const BundleUpdateFailureEventArgs& e) {
    Log::Warning("update failed: {0} ({1})", e.Uri, e.Message);
}
