#pragma once

#include "engine/scene/component.h"
#include "platform/desktop/stand_in_ad_network.h"
#include "platform/desktop/stand_in_java.h"

namespace platform {

/// Puts the desktop's stand-ins in the place of the phone's services, and keeps them running. A
/// desktop has nothing to attribute and nothing to vibrate, so those two stay as they are.
class DesktopPlatform final : public engine::Component {
public:
    /// Before everything that might use a service.
    int ExecutionOrder() const override { return -20000; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::shared_ptr<StandInJava> m_Java;
    std::shared_ptr<StandInAdNetwork> m_Ads;
    bool m_WasServing = true;
};

}  // namespace platform
