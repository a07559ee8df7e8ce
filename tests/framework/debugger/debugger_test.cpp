/*
 * Plays the real game through a driver that taps and drags at screen positions, and finds what to
 * tap by the text the GUI layers show. The Debugger fixture starts the game and walks through the
 * window's rows of tabs, and its teardown fails a test if the game reported errors. The
 * DebuggerParts tests need no game and check the frame counter, the size texts, the page tree and
 * the console on their own.
 */
#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/host/preferences.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"
#include "framework/core/core_mod.h"
#include "framework/debugger/debugger_mod.h"
#include "framework/debugger/pages/profiler_windows.h"
#include "framework/presentation/ui/ui_input.h"
#include "game/legacy/pages/utility/fps.h"
#include "tests/support/log_watch.h"
#include "tests/support/temp_dir.h"
#include "tools/drive/driver.h"

namespace Bastrel {
namespace {

using engine::Vec2;

/// The real game with its debugger, worked by the pointer.
class Debugger : public testing::Test {
protected:
    // A second call starts the game anew on the same data folder, which is how a test sees what
    // was saved by the first run.
    void Start() {
        game.reset();
        game.emplace(drive::Setup{.launch = {.dataDir = dataDir.Path(), .debugger = true}});
        game->WaitFor("MenuForm");
        game->Wait(5);
    }

    /// Where the last text that holds `words` is.
    static std::optional<engine::Rect> Place(std::string_view words) {
        std::optional<engine::Rect> place;
        for (const auto* layer : engine::Scene::FindAll<engine::GuiLayer>())
            for (const auto& [text, onScreen] : layer->ShownTexts())
                if (text.find(words) != text.npos) place = onScreen;
        return place;
    }

    void Tap(std::string_view words) {
        const auto place = Place(words);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(place) << words;
        game->Tap(place->Center());
        game->Frames(3);
    }

    void OpenWindow() {
        // Screen y grows upward here, so taking 40 away lands below the caption.
        game->Tap(Place("DEBUGGER").value().Center() - Vec2(0, 40));
        game->Frames(3);
    }

    /// Taps a tab in each row. Rows may hold the same names, so it looks at each row's own height.
    void OpenPage(std::string_view path) {
        const auto* layer = Mod::Debugger->GetNode().Get<engine::GuiLayer>();
        // Despite its name this is an upper limit: only tabs with a smaller y, that is lower on
        // the screen, are considered.
        float above = Place("DEBUGGER").value().min.y;
        for (const std::string_view name : engine::Split(path, '/')) {
            // The texts are read again for each row, because the tap before has changed which tabs
            // are shown.
            const auto texts = layer->ShownTexts();
            const auto tab = std::ranges::find_if(texts, [&](const auto& shown) {
                return shown.text == engine::Format("<b>{0}</b>", name) &&
                       shown.onScreen.Center().y < above;
            });
            ASSERT_NE(tab, texts.end()) << path;
            // The limit moves to the lower edge of the tab just chosen. For
            // Information/Other/Quality this passes over the Other in the first row and finds the
            // one in the row beneath.
            above = tab->onScreen.min.y;
            game->Tap(tab->onScreen.Center());
            game->Frames(3);
        }
    }

    void TearDown() override {
        if (game) {
            EXPECT_EQ(game->Errors(), std::vector<std::string>{});
        }
    }

    // Declared before the game so that the folder outlives it.
    TempDir dataDir;
    std::optional<drive::Driver> game;
};

// Collects the path of each page that is not a group, depth first. Each step puts a slash in front
// of the name, so the first character is dropped at the end. The window first passed in must be a
// group, since an empty path has no character to drop.
void GatherPaths(IDebuggerWindow& window, const std::string& path,
                 std::vector<std::string>& paths) {
    auto* group = dynamic_cast<IDebuggerWindowGroup*>(&window);
    if (!group) return paths.push_back(path.substr(1));
    for (const std::string& name : group->WindowNames())
        GatherPaths(*group->GetWindow(name), path + "/" + name, paths);
}

TEST_F(Debugger, EveryPageOpensAndEveryKindOfObjectIsFound) {
    Start();
    OpenWindow();
    std::vector<std::string> paths;
    GatherPaths(Mod::Debugger->WindowRoot(), "", paths);
    // Adding or removing a page changes this number.
    ASSERT_EQ(paths.size(), 27u);
    for (const std::string& path : paths) {
        OpenPage(path);
        // A memory page has nothing to show until a sample is taken. Its list then runs from the
        // largest to the smallest.
        if (auto* page = dynamic_cast<MemorySampleWindow*>(Mod::Debugger->GetWindow(path))) {
            Tap("Take Sample for");
            ASSERT_FALSE(page->Samples().empty()) << path;
            EXPECT_GE(page->Samples().front().Size, page->Samples().back().Size);
        }
        // Follows the selected window from group to group until it reaches a page, which shows
        // that the taps chose the same page as the path does.
        IDebuggerWindow* shown = &Mod::Debugger->WindowRoot();
        while (auto* group = dynamic_cast<IDebuggerWindowGroup*>(shown))
            shown = group->SelectedWindow();
        EXPECT_EQ(shown, Mod::Debugger->GetWindow(path)) << path;
    }
    OpenPage("Information/Other/Quality");
    Tap("Fast");
    EXPECT_EQ(engine::Quality::Current().name, "Fast");
}

TEST_F(Debugger, TheConsoleFiltersAndCopiesAndTheGameBelowGetsNoInput) {
    Start();
    engine::Console::Warning("Tyres are 冷.");
    OpenWindow();
    EXPECT_FALSE(UIInputModule::UIInput->EnableInput);
    Tap("Lock Scroll");
    Tap("Tyres are");
    Tap("COPY");
    const std::string copied = game->GetHost().GetDevices().display->Clipboard();
    // The message comes first, then an empty line, then the stack.
    EXPECT_TRUE(copied.starts_with("Tyres are 冷.\n\n")) << copied;
    EXPECT_NE(copied.find("corvane-tests(+0x"), std::string::npos) << "the stack: " << copied;
    Tap("Warning (1)");
    EXPECT_FALSE(Place("Tyres are"));
    // The fallback is 1, so a 0 can only come from a setting that was really stored when the
    // filter was tapped.
    EXPECT_EQ(engine::Preferences::GetInt("Debugger.Console.WarningFilter", 1), 0);
    Tap("Close");
    EXPECT_TRUE(UIInputModule::UIInput->EnableInput);
}

TEST_F(Debugger, TheRacesPagesGetNoInputEither) {
    Start();
    game->Tap("BtnEnterLevel");
    const engine::Ref<engine::Node> button = game->WaitFor("FightButton");
    game->Wait(6);  // The guide gives time to read first.
    const auto pressIsIgnored = [&] {
        game->Tap("FightButton");
        game->Wait(1);
        // The Ref is tested first, because a press that works may destroy the button.
        return button && button->IsActive();
    };
    OpenWindow();
    EXPECT_TRUE(pressIsIgnored());
    Tap("Close");
    // The same press works once the window is closed, so it was the open window that held it back
    // before.
    EXPECT_FALSE(pressIsIgnored());
}

TEST_F(Debugger, ItsGeometryIsKeptAndItsOperationsWork) {
    Start();
    OpenWindow();
    OpenPage("Other/Settings");
    const Vec2 caption = Place("DEBUGGER")->Center();
    // The drag goes down the screen, but WindowRect measures y from the top, so its y grows.
    game->Drag(caption, caption + Vec2(20, -300));
    Tap("+");
    const engine::GuiRect moved = Mod::Debugger->WindowRect;
    EXPECT_EQ(moved.y, 310);
    EXPECT_GT(moved.height, 480);
    Start();
    // The new run reads the rectangle back from the data folder.
    EXPECT_EQ(Mod::Debugger->WindowRect, moved);

    OpenWindow();
    OpenPage("Other/Operations");
    for (const char* operation : {"Object Pool Release", "Garbage Collect"}) Tap(operation);
    // Taps the slider at a place relative to its label, so the speed is only roughly known and the
    // check allows 1 either way. It has to differ from 1 for the check after the restart to mean
    // anything.
    game->Tap(Place("TimeScale:1")->Center() + Vec2(200, -28));
    EXPECT_NEAR(engine::Time::Scale(), 4, 1);

    const size_t componentsBefore = engine::Scene::FindAll<engine::Component>().size();
    const engine::Ref<engine::Node> garageBefore = game->Find("MenuForm");
    Tap("Restart");
    game->WaitFor("MenuForm");
    // Waits as long as Start does, so the components are counted at the same point of the game. A
    // higher count would mean that something from the old run is left.
    game->Wait(5);
    EXPECT_FALSE(garageBefore);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(engine::Scene::FindAll<engine::Component>().size(), componentsBefore);

    OpenWindow();
    OpenPage("Other/Operations");
    Tap("Quit");
    EXPECT_TRUE(game->GetHost().IsQuitRequested());
}

TEST_F(Debugger, IsOffInAReleaseBuildWhereTheFrameRateLabelStillDraws) {
    game.emplace();
    engine::Node::Create("Meter").Add<FPS>();
    game->Wait(2);
    // The debugger was not asked for here, so it appears only in a development build. The
    // comparison holds in either kind.
    EXPECT_EQ(Place("DEBUGGER").has_value(), engine::Application::IsDevelopmentBuild());
    EXPECT_TRUE(Place("FPS:60.00"));
}

TEST(DebuggerParts, RatesAndSizesReadAsTheyShould) {
    FpsCounter counter(0.5f);
    // The first tick sets the rate at once: 1 / 0.125 = 8. The next update comes when the time
    // since the start reaches 0.5, and the six ticks after the first then give 6 / 0.375 = 16. The
    // fractions are exact in binary, so equality can be tested.
    counter.Tick(0, 0.125f);
    for (int frame = 0; frame < 5; ++frame) counter.Tick(0, 0.0625f);
    EXPECT_EQ(counter.CurrentFps(), 8);
    counter.Tick(0, 0.0625f);
    EXPECT_EQ(counter.CurrentFps(), 16);

    const std::pair<int64_t, const char*> sizes[] = {
        {1023, "1023 Bytes"},          {1024, "1.00 KB"},
        {1048575, "1024.00 KB"},       {1048576, "1.00 MB"},
        {int64_t{1} << 30, "1.00 GB"}, {int64_t{1} << 51, "2048.00 TB"}};
    for (const auto& [size, text] : sizes) EXPECT_EQ(MemorySampleWindow::GetSizeString(size), text);
}

struct BlankPage final : IDebuggerWindow {
    void OnDraw(engine::Gui&) override {}
};

TEST(DebuggerParts, PagesTakeTheirPlaceByPathAndTheFirstOfANameStays) {
    LogWatch log;
    DebuggerWindowGroup root;
    const auto console = std::make_shared<BlankPage>(), touch = std::make_shared<BlankPage>();
    root.RegisterWindow("Console", console);
    root.RegisterWindow("Console", std::make_shared<BlankPage>());
    // The groups Information and Input are made on the way to the page.
    root.RegisterWindow("Information/Input/Touch", touch);
    root.RegisterWindow("Information", std::make_shared<BlankPage>());
    // Console is a page and can't hold others, so this one is refused with the logged error.
    root.RegisterWindow("Console/Inner", std::make_shared<BlankPage>());
    // A slash at the end starts no group; the whole text becomes the page's name.
    root.RegisterWindow("Other/", std::make_shared<BlankPage>());
    EXPECT_EQ(log.Take("can not create debugger window group"), 1);

    EXPECT_EQ(root.WindowNames(), (std::vector<std::string>{"Console", "Information", "Other/"}));
    EXPECT_EQ(root.GetWindow("Console"), console.get());
    EXPECT_EQ(root.GetWindow("Information/Input/Touch"), touch.get());
    EXPECT_NE(dynamic_cast<IDebuggerWindowGroup*>(root.GetWindow("Information/Input")), nullptr);
    for (const std::string_view missing : {"", "Information/Output", "Profiler/Memory"})
        EXPECT_EQ(root.GetWindow(missing), nullptr) << missing;

    root.RegisterWindow("Information/System", std::make_shared<BlankPage>());
    EXPECT_TRUE(root.SelectWindow("Information/System"));
    EXPECT_EQ(root.SelectedIndex, 1);
    // A selection that fails leaves the earlier one in place: System is still chosen, at 1 behind
    // Input.
    EXPECT_FALSE(root.SelectWindow("Information/Nothing"));
    auto& information = dynamic_cast<IDebuggerWindowGroup&>(*root.GetWindow("Information"));
    EXPECT_EQ(information.SelectedIndex, 1);
}

TEST(DebuggerParts, TheConsoleKeepsTheNewestEntriesInTheirColours) {
    ConsoleWindow console;
    for (int entry = 1; entry <= 301; ++entry)
        console.OnLogMessageReceived(engine::ToText(entry), "", engine::Severity::Info);
    console.OnLogMessageReceived("late", "", engine::Severity::Warning);
    console.RefreshCount();
    // 301 infos and one warning make 302 entries. The console keeps 300, so the two oldest infos
    // are gone and 299 remain.
    EXPECT_EQ(console.InfoCount(), 299);
    EXPECT_EQ(console.WarningCount(), 1);

    const ConsoleWindow::LogNode entry{engine::DateTime(2026, 3, 7, 14, 3, 7, 125),
                                       engine::Severity::Info, "abc", ""};
    EXPECT_EQ(console.GetLogString(entry), "<color=#ffffffff>[14:03:07.125] abc</color>");
    EXPECT_EQ(console.GetLogStringColor(engine::Severity::Exception).ToString(), "#b23333ff");
}

}  // namespace
}  // namespace Bastrel
