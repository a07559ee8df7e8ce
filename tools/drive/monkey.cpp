// Plays without a plan, to find what no plan would.

#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/canvas/events/handlers.h"
#include "engine/scene/scene.h"
#include "tools/drive/command.h"
#include "tools/drive/garage_rules.h"
#include "tools/drive/sight.h"

namespace drive {

using namespace engine;

namespace {

/// Half the time, so that animations are both cut short and seen out.
constexpr float kHurriedPause = 0.1f;
constexpr float kLongestPause = 1.2f;

Vec2 Anywhere(Random& chance) {
    const float x = chance.NextFloat();
    return (Screen::Size() - 1.0f) * Vec2(x, chance.NextFloat());
}

/// On a node with such a handler that is within reach, if there is one.
template <class Handler>
Vec2 AimAtAny(Random& chance) {
    std::vector<const Node*> targets;
    Scene::WalkAll([&targets](const Node& node) {
        if (node.IsActive() && node.Get<Handler>()) targets.push_back(&node);
    });
    while (!targets.empty()) {
        std::swap(targets[chance.Next(static_cast<int>(targets.size()))], targets.back());
        if (const auto point = ExposedPoint(*targets.back())) return *point;
        targets.pop_back();
    }
    return Anywhere(chance);
}

void Act(Driver& driver) {
    Random& chance = driver.chance;
    const int percent = chance.Next(100);
    if (percent < 55) {
        driver.Tap(AimAtAny<PressHandler>(chance));
    } else if (percent < 85) {
        const Vec2 from = AimAtAny<DragHandler>(chance);
        const Vec2 to = percent < 75 ? AimAtAny<DragHandler>(chance) : Anywhere(chance);
        driver.Drag(from, to, chance.Range(0, 0.4f));
    } else {
        driver.Press(Anywhere(chance));
        driver.Wait(chance.Range(0, kLongestPause));
        driver.Release();
    }
    driver.Wait(chance.Range(0, chance.Next(2) == 0 ? kHurriedPause : kLongestPause));
}

void Monkey(Driver& driver, const Arguments& arguments) {
    const double end = Time::Real() + arguments.Number(0);
    while (Time::Real() < end) {
        Act(driver);
        CheckGarageRules();
    }
}
DRIVE_COMMAND("monkey SECONDS", Monkey);

}  // namespace
}  // namespace drive
