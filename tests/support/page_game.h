#pragma once

#include <gtest/gtest.h>

#include "game/data/player/player_data_zelk.h"
#include "game/race/pages/toolkit/page_mgr.h"
#include "tools/drive/show_page.h"

/// The real game with one page shown, as `show-page` shows it. Errors in the log fail the test.
class PageGame : public drive::Driver {
public:
    explicit PageGame(std::string_view page, drive::Setup setup = {}) : Driver(std::move(setup)) {
        Show(page);
    }
    ~PageGame() override { EXPECT_EQ(Errors(), std::vector<std::string>()); }

    /// Also lets the page pop up.
    void Show(std::string_view page) {
        drive::ShowPage(*this, page);
        Wait(0.35);
    }

    /// Taps a video button, and waits until the video is over.
    void WatchVideo(std::string_view button) {
        Tap(button);
        WaitFor("AdCard");
        EXPECT_TRUE(WaitUntil([this] { return !Shows("AdCard"); }));
        Wait(0.7);
    }

    const std::string& TextOf(std::string_view name) const {
        return Find(name).Require<engine::Text>().text;
    }

    static PlayerData_zelk& Player() { return *Global::gPlayerData; }
};
