#pragma once

// The pages that `show-page` knows. Any file of this folder may add one:
//
//     DRIVE_PAGE(UIEndFight, [](Driver&) { PageMgr::ShowPage<UIEndFight>(true); });

#include "engine/base/describe.h"
#include "game/race/pages/toolkit/page_mgr.h"
#include "tools/drive/driver.h"

namespace drive {

/// Waits for the garage, closes the pages that are open, and shows that one with fitting data.
void ShowPage(Driver& driver, std::string_view name);

bool RegisterPage(std::string_view name, void (*show)(Driver& driver));

#define DRIVE_PAGE(Page, ...) ENGINE_AT_STARTUP = ::drive::RegisterPage(#Page, __VA_ARGS__)

}  // namespace drive
