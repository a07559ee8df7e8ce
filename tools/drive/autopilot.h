#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/describe.h"
#include "tools/drive/driver.h"

namespace drive {

/// Knows how to drive one kind of race. It only looks; the autopilot moves the finger. Add one with
/// `DRIVE_PILOT(MyPilot);` in any file of this folder.
class Pilot {
public:
    virtual ~Pilot() = default;

    /// Asked before every frame: whether the finger should be down in it. Nothing while its kind of
    /// race is not being driven. It makes its next change `lateness` seconds after the best moment.
    virtual std::optional<bool> WantsFingerDown(float lateness) = 0;
};

/// Holds and releases the screen to follow the road, for as long as it exists. Outside a race it
/// leaves the pointer alone.
class Autopilot : public engine::Object {
public:
    /// Gives the seconds by which the press or release of that number is late; below 0 is early.
    using Timing = std::function<float(int change)>;

    explicit Autopilot(Driver& driver, Timing timing = {});
    ~Autopilot() override { Hold(false); }

    static bool Register(std::unique_ptr<Pilot> (*create)());

private:
    void Steer();
    void Hold(bool down);

    Timing m_Timing;
    std::vector<std::unique_ptr<Pilot>> m_Pilots;
    bool m_Down = false;
    int m_Changes = 0;
    float m_Lateness;
};

#define DRIVE_PILOT(Kind)                             \
    ENGINE_AT_STARTUP = ::drive::Autopilot::Register( \
        []() -> std::unique_ptr<::drive::Pilot> { return std::make_unique<Kind>(); })

}  // namespace drive
