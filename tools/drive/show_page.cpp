/*
 * Keeps a table from page names to the functions that show them, filled through RegisterPage and
 * read by ShowPage, which the `show-page` command calls. An unknown name fails before any waiting
 * starts.
 */
#include "tools/drive/show_page.h"

#include <ranges>

#include "engine/base/text.h"
#include "game/race/pages/toolkit/ui_root.h"
#include "game/race/race_mgr.h"
#include "tools/drive/command.h"

namespace drive {
namespace {

// Built on first use, so that it is there even for a registration that runs before this file's own
// statics. The keys are views, so a name must outlive the table.
auto& Pages() {
    static std::map<std::string_view, void (*)(Driver&)> pages;
    return pages;
}

void ShowPageCommand(Driver& driver, const Arguments& arguments) { ShowPage(driver, arguments[0]); }
DRIVE_COMMAND("show-page NAME", ShowPageCommand);

}  // namespace

bool RegisterPage(std::string_view name, void (*show)(Driver&)) {
    // A name already taken keeps its first function, and the result is false.
    return Pages().emplace(name, show).second;
}

void ShowPage(Driver& driver, std::string_view name) {
    const auto page = Pages().find(name);
    if (page == Pages().end()) {
        throw Failure("There is no page '" + std::string(name) + "', only " +
                      engine::Join(std::views::keys(Pages()), ", ") + ".");
    }
    const auto isReady = [&] {
        return RaceMgr::Inst && RaceMgr::Inst->gridBuffer && !driver.Shows("LoadingForm");
    };
    if (!driver.WaitUntil(isReady)) throw Failure("The game did not reach the garage.");

    for (const auto& [key, open] : PageMgr::allPages()) PageMgr::ClosePage(open.get());
    driver.Wait(0.3);  // Some take that long to go.
    UIRoot::Instance().EnableEventSystem(true);
    UIRoot::Instance().EnableUICamera(true);
    page->second(driver);
    driver.Frames();
}

}  // namespace drive
