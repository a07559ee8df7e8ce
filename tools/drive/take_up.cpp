/*
 * Picks the script that suits the state of a loaded game and plays it. The constructor reads both
 * script files, so an unreadable one fails before anything is played. Play then looks at the
 * guide's step to choose between the first launch, the rest of it, and the returning player's
 * script.
 */
#include "tools/drive/take_up.h"

#include <fmt/core.h>

#include "engine/base/files.h"
#include "game/garage/guide_manager.h"
#include "tools/drive/command.h"

namespace drive {
namespace {

Script ScriptIn(const std::string& path) {
    const std::optional<engine::Bytes> text = engine::ReadFile(path);
    if (!text) throw Failure("Cannot read " + path);
    return Script(engine::AsText(*text), path);
}

void GuideStep(Driver& driver, const Arguments& arguments) {
    const int step = static_cast<int>(arguments.Number(0));
    // The state is read anew on each check and again for the message, which thus names the step
    // where the guide stood once the wait had failed.
    if (!driver.WaitUntil([&] { return static_cast<int>(GuideManager::State()) == step; }))
        throw Failure(fmt::format("The guide is at step {}, not {}, after {} s.",
                                  static_cast<int>(GuideManager::State()), step,
                                  Driver::kPatience));
}
DRIVE_COMMAND("guide-step N", GuideStep);

}  // namespace

TakeUp::TakeUp(Script firstLaunch, const std::string& folder)
    : firstLaunch(std::move(firstLaunch)),
      welcomeBack(ScriptIn(folder + "/welcome-back.drive")),
      returning(ScriptIn(folder + "/returning-player.drive")) {}

void TakeUp::Play(Driver& driver, const std::function<void(std::string_view)>& choice) const {
    driver.WaitFor("Space0");
    const GuideState step = GuideManager::State();
    const auto tell = [&](std::string_view what) {
        if (choice) choice(what);
    };
    if (step == GuideState::EnterLevel) {
        tell("plays the first launch");
        return firstLaunch.PlayToTheEnd(driver);
    }
    const bool isPast = step == GuideState::None;
    // Chosen before the welcome is played, so it rests on the step read above even if the guide
    // moves meanwhile. At step 4, the first launch is taken up from "guide-step 4".
    const Script rest =
        isPast ? returning : firstLaunch.From(fmt::format("guide-step {}", static_cast<int>(step)));
    tell(isPast ? "takes up this game as its player would"
                : "takes up this game where its player left the guide");
    welcomeBack.Play(driver);
    rest.PlayToTheEnd(driver);
}

}  // namespace drive
