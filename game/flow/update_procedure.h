#pragma once

#include "framework/resource/resource_events.h"
#include "game/flow/base_procedure.h"

/// Runs the bundle check, and waits for its end.
class UpdateProcedure final : public BaseProcedure {
    void OnEnter(Machine& fsm) override;
    void OnTick(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;

    void OnResourceCheckComplete(const Bastrel::BundleCheckCompleteEventArgs& e);
    void OnResourceUpdateFailure(const Bastrel::BundleUpdateFailureEventArgs& e);

    bool _resourceInitComplete = false;
};
