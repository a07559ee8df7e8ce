/*
 * Plays races by pressing and releasing the pointer. Before each frame Steer asks the registered
 * pilots in turn, and the first with an answer decides; without one the pointer is let go. Hold
 * turns that wish into input events, but just when it changes.
 */
#include "tools/drive/autopilot.h"

#include "engine/base/screen.h"
#include "engine/base/statics.h"
#include "engine/input/input.h"
#include "tools/drive/command.h"

namespace drive {

using namespace engine;

namespace {

/// Where no race has a button, as a share of the screen.
const Vec2 kFingerPlace{0.5f, 0.3f};

// A static within the function exists by the first Register, whichever file's startup code runs
// first.
auto& PilotKinds() {
    static std::vector<std::unique_ptr<Pilot> (*)()> kinds;
    return kinds;
}

auto& scriptsAutopilot = EngineStatic<std::optional<Autopilot>>();

void Switch(Driver& driver, const Arguments& arguments) {
    if (arguments[0] != "on" && arguments[0] != "off")
        throw Failure("The autopilot is 'on' or 'off', not '" + arguments[0] + "'.");
    // Destroying the old autopilot lifts a finger it still holds, before a new one starts with its
    // finger up.
    scriptsAutopilot.reset();
    if (arguments[0] == "on") scriptsAutopilot.emplace(driver);
}
DRIVE_COMMAND("autopilot on|off", Switch);

}  // namespace

Autopilot::Autopilot(Driver& driver, Timing timing)
    : m_Timing(timing ? std::move(timing) : [](int) { return 0.0f; }), m_Lateness(m_Timing(0)) {
    for (const auto create : PilotKinds()) m_Pilots.push_back(create());
    driver.beforeFrame.Connect(this, &Autopilot::Steer);
}

bool Autopilot::Register(std::unique_ptr<Pilot> (*create)()) {
    PilotKinds().push_back(create);
    return true;
}

void Autopilot::Steer() {
    for (const auto& pilot : m_Pilots)
        if (const std::optional<bool> down = pilot->WantsFingerDown(m_Lateness)) return Hold(*down);
    Hold(false);
}

void Autopilot::Hold(bool down) {
    if (std::exchange(m_Down, down) == down) return;
    const Vec2 point = Screen::Size() * kFingerPlace;
    Input::Post(down ? InputEvent::PointerDown(point) : InputEvent::PointerUp(point));
    // Change 0 got its lateness in the constructor; after that press, this asks for change 1, the
    // release.
    m_Lateness = m_Timing(++m_Changes);
}

}  // namespace drive
