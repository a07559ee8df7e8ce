#pragma once

#include "framework/resource/resource_events.h"
#include "game/flow/base_procedure.h"

/// Runs the bundle check, and waits for its end.
class UpdateProcedure final : public BaseProcedure {
public:
    /// Starts the check, which is the same whether or not the bundles can be updated.
    static void InitResources(bool /*updateable*/) { CheckResources(); }

private:
    static void CheckResources();

    void OnEnter(Machine& fsm) override;
    void OnTick(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;

    void OnResourceCheckComplete(const Bastrel::BundleCheckCompleteEventArgs& e);
    void OnResourceUpdateFailure(const Bastrel::BundleUpdateFailureEventArgs& e);

    bool _resourceInitComplete = false;
};
