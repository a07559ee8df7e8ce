// The commands that know nothing of the game.

#include <fmt/core.h>

#include "engine/base/screen.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "tools/drive/command.h"
#include "tools/drive/sight.h"

namespace drive {
namespace {

void Wait(Driver& driver, const Arguments& arguments) { driver.Wait(arguments.Number(0)); }
DRIVE_COMMAND("wait SECONDS", Wait);

// Without SECONDS it waits up to kPatience, which is 20 seconds of game time, and then fails.
void WaitFor(Driver& driver, const Arguments& arguments) {
    driver.WaitFor(arguments[0], arguments.size() > 1 ? arguments.Number(1) : Driver::kPatience);
}
DRIVE_COMMAND("wait-for NODE [SECONDS]", WaitFor);

void Away(Driver& driver, const Arguments& arguments) { driver.Away(arguments.Number(0)); }
DRIVE_COMMAND("away SECONDS", Away);

// A covered node is reported but does not stop the script; one that is not shown throws.
void Tap(Driver& driver, const Arguments& arguments) {
    if (!driver.Tap(arguments[0])) fmt::print("The tap did not reach '{}'.\n", arguments[0]);
}
DRIVE_COMMAND("tap NODE", Tap);

void Drag(Driver& driver, const Arguments& arguments) { driver.Drag(arguments[0], arguments[1]); }
DRIVE_COMMAND("drag NODE NODE", Drag);

// Takes admits no words or both, so X never comes without Y. Without them the middle of the screen
// is pressed.
void Press(Driver& driver, const Arguments& arguments) {
    driver.Press(arguments.empty() ? engine::Screen::Size() / 2.0f
                                   : engine::Vec2(arguments.Number(0), arguments.Number(1)));
}
DRIVE_COMMAND("press [X Y]", Press);

void Release(Driver& driver, const Arguments&) { driver.Release(); }
DRIVE_COMMAND("release", Release);

// The name may be a key's name or a single character. DecodeUtf8 moves firstEnd behind the first
// character, so "a" ends at 1 of 1 and counts as a character, while "Enter" ends at 1 of 5 and
// must be a known key.
void Key(Driver& driver, const Arguments& arguments) {
    const std::string& name = arguments[0];
    size_t firstEnd = 0;
    if (!name.empty()) engine::DecodeUtf8(name, firstEnd);
    const bool isCharacter = firstEnd > 0 && firstEnd == name.size();
    const std::optional<engine::Key> key = engine::KeyNamed(name);
    if (!key && !isCharacter) throw Failure("There is no key '" + name + "'.");
    // A character without a key of its own still goes down and up as Key::Other, and its text
    // follows after that.
    driver.PressKey(key.value_or(engine::Key::Other));
    if (isCharacter) driver.Type(name);
}
DRIVE_COMMAND("key NAME", Key);

// Without TEXT, or with an empty one, it is enough that the node is shown.
void Expect(Driver& driver, const Arguments& arguments) {
    driver.Expect(arguments[0], arguments.size() > 1 ? arguments[1] : "");
}
DRIVE_COMMAND("expect NODE [TEXT]", Expect);

void ExpectNo(Driver& driver, const Arguments& arguments) { driver.ExpectNo(arguments[0]); }
DRIVE_COMMAND("expect-no NODE", ExpectNo);

// The lines found are used up, so expecting the same text twice needs it to be logged again in
// between.
void ExpectLog(Driver& driver, const Arguments& arguments) { driver.ExpectLog(arguments[0]); }
DRIVE_COMMAND("expect-log TEXT", ExpectLog);

void Tree(Driver& driver, const Arguments& arguments) {
    if (!arguments.empty()) return fmt::print("{}", DescribeTree(driver.Find(arguments[0])));
    // Nodes with a parent are skipped here, so that each tree is printed from its root.
    engine::Scene::WalkAll([](engine::Node& node) {
        if (!node.Parent()) fmt::print("{}", DescribeTree(node));
    });
}
DRIVE_COMMAND("tree [NODE]", Tree);

void Screenshot(Driver& driver, const Arguments& arguments) {
    fmt::print("Wrote {}\n", driver.Screenshot(arguments[0]));
}
DRIVE_COMMAND("screenshot FILE", Screenshot);

}  // namespace
}  // namespace drive
