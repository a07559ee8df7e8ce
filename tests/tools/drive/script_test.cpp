/*
 * Plays short scripts against a small built scene and checks what they reach, where they fail and
 * how the clock moves. The fixture builds the scene anew for each test, and its Play turns a
 * script's failure into text that tests can compare. Other tests hold a Driver themselves, to play
 * parts of a script on one running program or to watch its signals. The last test uses the
 * program's default assets instead.
 */
#include "tools/drive/script.h"

#include <gmock/gmock.h>

#include "engine/canvas/controls/control.h"
#include "tests/support/built_content.h"

namespace drive {
namespace {

/// "Menu" opens a sheet that covers "Broken", whose click logs an error.
constexpr const char* kScene = R"(
children:
  - name: Form
    Canvas: {}
    CanvasScaler: {}
    Raycaster: {}
    EventSystem: {}
    children:
      - {name: Broken, LayoutRect: {size: 200}, Button: {send: Nonsense}}
      - name: Top Bar
        children:
          - {name: Menu, LayoutRect: {anchor: top, pivot: top, size: 200}, Toggle: {shows: [Sheet]}}
          - {name: Gold, Text: {text: "Gold: <b>12.5K</b>"}}
      - {name: Sheet, LayoutRect: {size: 400}, Image: {}}
      - {name: Faded, CanvasGroup: {alpha: 0, hit: false}}
)";

struct ScriptTest : testing::Test {
    /// What the script fails with; empty when it passes.
    std::string Play(const std::string& script) const {
        // Catches only Failure; another exception escapes and fails the test by itself.
        try {
            Driver driver({.launch = {.assetDir = content.AssetDir()}, .size = {450, 800}});
            Script(script).PlayToTheEnd(driver);
        } catch (const Failure& failure) {
            return failure.what();
        }
        return {};
    }

    BuiltContent content{{{"Launch.scene.yaml", kScene},
                          {"project.asset.yaml", "{type: ProjectSettings, startScene: Launch}"}}};
};

TEST_F(ScriptTest, PlaysThroughThePointerSoThatACoveredNodeIsNotHit) {
    // The first tap on Broken lands on the open Sheet, so nothing is logged. The press at 225 790
    // is the middle of the 450 wide screen, 10 below its top as y counts upwards; with the release
    // it clicks Menu and closes Sheet. Only then does the second tap reach Broken and log the
    // error.
    EXPECT_EQ(Play(R"(
        expect-no Sheet  # Not yet.
        expect-no Faded
        expect "Top Bar/Gold" "Gold: 12.5K"
        tap Form/Menu
        wait-for Sheet 1
        tap Broken
        away 3600
        press 225 790
        release
        expect-no Sheet
        tap Broken
        wait 1
        expect-log Nonsense)"),
              "");
}

TEST_F(ScriptTest, FailsAtTheLineThatGoesWrong) {
    // A text must match as a whole: "12" fails although it occurs in "12.5K". Of the two-line case
    // the tap is blamed, as its error is not the one the next line expects.
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "no command 'jump'"},
        {"press 1", "Usage: press [X Y]"},
        {"wait soon", "not a number"},
        {"tap \"Menu", "not closed"},
        {"tap Sheet", "'Sheet' is not shown"},
        {"tap Menu#2", "is not shown"},
        {"wait-for Sheet 2", "after 2 s"},
        {"expect Gold 12", "says \"Gold: 12.5K\""},
        {"expect-no Menu", "is shown"},
        {"expect-log Nonsense", "was not logged"},
        {"tap Broken\nexpect-log other", "logged an error"},
        {"key Hyper", "no key"},
    };
    for (const auto& [line, message] : cases) {
        const std::string failure = Play(std::string("# A comment.\nwait 0.1\n") + line);
        EXPECT_THAT(failure, testing::HasSubstr("line 3: ")) << line;
        EXPECT_THAT(failure, testing::HasSubstr(message));
    }
}

TEST_F(ScriptTest, PlaysUpToALineOrFromItAndNamesTheLinesOfTheWhole) {
    const Script script("tap Menu\nwait-for Sheet 1\ntap Menu\nexpect-no Sheet\n", "whole");
    Driver driver({.launch = {.assetDir = content.AssetDir()}, .size = {450, 800}});
    script.Before("wait-for Sheet 1").Play(driver);
    EXPECT_TRUE(driver.Shows("Sheet"));
    EXPECT_THAT([&] { script.From("expect-no Sheet").Play(driver); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("whole: line 4: ")));
    script.From("wait-for  Sheet \"1\"").Play(driver);
    EXPECT_FALSE(driver.Shows("Sheet"));
    // From itself throws here, before anything is played.
    EXPECT_THAT([&] { script.From("wait-for Sheet 2"); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("whole has no line")));
}

TEST_F(ScriptTest, OnRealTimeTheClockStartsAtTheMachinesAndNeverRunsAheadOfIt) {
    // To the millisecond, which either clock may round to.
    const auto machineMs = [] { return engine::RealClock().WallMs() + 1; };
    const int64_t startMs = machineMs();
    Driver driver({.launch = {.assetDir = content.AssetDir()}, .realTime = true});
    // Allows 2 ms, as startMs already has the extra millisecond in it.
    EXPECT_LE(startMs - driver.Clock().WallMs(), 2);
    for (const char* step : {"wait 0.3", "away 0.2", "wait-for Menu\nwait 0.1"}) {
        Script(step).Play(driver);
        EXPECT_LE(driver.Clock().WallMs(), machineMs()) << step;
    }
    // The three steps add up to 0.3 + 0.2 + 0.1 s, so at least 600 ms must have passed.
    EXPECT_GE(driver.Clock().WallMs() - startMs, 600);
    EXPECT_THAT([&] { Script("away -60").Play(driver); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("cannot be set back")));
}

TEST_F(ScriptTest, TheMonkeyFindsTheControlsAndRepeatsFromItsSeed) {
    // Returns the frame numbers at which the monkey flipped Menu, which makes two runs comparable
    // in both order and timing.
    const auto flips = [this](uint64_t seed) {
        Driver driver({.launch = {.assetDir = content.AssetDir(), .seed = seed}});
        // A click on Broken would log an error and fail the script.
        driver.Find("Broken").SetActive(false);
        std::vector<int> frames;
        int frame = 0;
        driver.beforeFrame.Connect([&] { ++frame; });
        driver.Find("Menu").Require<engine::Toggle>().onValueChanged.Connect(
            [&](bool) { frames.push_back(frame); });
        Script("monkey 30").PlayToTheEnd(driver);
        return frames;
    };
    // Guards the comparisons below, since two empty lists would be equal too.
    EXPECT_GT(flips(1).size(), 10u);
    EXPECT_EQ(flips(1), flips(1));
    EXPECT_NE(flips(1), flips(2));
}

TEST(Driver, GivesTheSamePictureTwiceFromOneSeed) {
    const auto picture = [](uint64_t seed) {
        Driver driver({.launch = {.seed = seed, .scene = "Gallery"}, .size = {225, 400}});
        Script("monkey 5").Play(driver);
        return driver.GetHost().GetDevices().display->Capture();
    };
    const engine::ImageData first = picture(7);
    // Compares inside the expectation, so a failure does not print the images.
    EXPECT_TRUE(picture(7) == first);
    EXPECT_FALSE(picture(8) == first);
}

}  // namespace
}  // namespace drive
