#pragma once

#include "platform/desktop/analytics_log.h"
#include "platform/services/java.h"

namespace platform {

/// The phone's Java classes on a desktop. Analytics records go to a file, questions about the
/// device are answered from this machine, the cloud configuration holds only defaults, and every
/// other method does nothing and answers null. Nothing leaves the machine.
class StandInJava final : public JavaRuntime {
public:
    explicit StandInJava(const std::string& dataFolder) : m_Log(dataFolder) {}

    JavaValue Invoke(const JavaCall& call) override;

    /// Tells the node that registered for it that the network is back.
    void AnnounceNetwork() const;

private:
    AnalyticsLog m_Log;
    std::string m_NetworkReceiver;
    int m_ObjectCount = 0;
};

}  // namespace platform
