/*
 * Checks how forms in a group of depth 2 are initialised, revealed, covered, paused, closed and
 * unloaded, and in what order several of them hear of it. Diary writes its callbacks to one shared
 * string, and CallsAfterAWhile lets loading and unloading finish, then returns the string and
 * empties it. Two templates load at different speeds, which lets the tests catch a form that is
 * loaded but still waiting for a newer request.
 */
#include "engine/base/describe.h"
#include "engine/base/statics.h"
#include "framework/presentation/ui/ui_input.h"
#include "framework/presentation/ui/ui_mod.h"
#include "tests/support/resource_stage.h"

namespace Bastrel {
namespace {

std::string& calls = engine::GameStatic<std::string>();

struct Diary : UIFormLogic {
    static void Describe(engine::TypeBuilder<Diary>& type);

    // The name is looked up at each call, so a form renamed with SetName is logged under its new
    // name from then on.
    void Note(const char* call) { calls += Name() + "." + call + " "; }
    void OnInit(const std::any&) override { Note("init"); }
    void OnOpen(const std::any&) override { Note("open"); }
    void OnClose(const std::any&) override { Note("close"); }
    void OnPause() override { Note("pause"); }
    void OnResume() override { Note("resume"); }
    void OnCover() override { Note("cover"); }
    void OnReveal() override { Note("reveal"); }
    void OnUnload() override { Note("unload"); }

    // Filled from the template's "page" entry, which makes page.txt a dependency that must be
    // loaded with the form and released with it.
    std::shared_ptr<engine::TextAsset> page;
};
ENGINE_TYPE(Diary, UIFormLogic, page);

class Forms : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(stage.Check());
        ui.AddUIGroup(&engine::Node::Create("Group").Add<UIGroup>(), "Main", 2);
    }
    std::string CallsAfterAWhile() {
        stage.Wait(0.3);
        return std::exchange(calls, {});
    }

    // "slow" has a dependency, so it takes longer to load than "quick".
    BuiltContent content{{{"manifest.yaml", "[{match: '*', bundle: '*'}]"},
                          {"page.txt", "text"},
                          {"quick.template.yaml", "Diary: {}"},
                          {"slow.template.yaml", "Diary: {page: page}"}}};
    ResourceStage stage{content.AssetDir()};
    UIMod& ui = stage.modules.Add<UIMod>();
};

TEST_F(Forms, AFormIsCoveredPausedClosedAndReleasedWithItsDependencies) {
    const int below = ui.OpenUIForm("slow", "Main");
    EXPECT_EQ(CallsAfterAWhile(), "slow.init slow.reveal slow.open ");
    const engine::Ref<UIForm> form = ui.GetUIForm(below);
    EXPECT_EQ(form->GetNode().Require<Diary>().page->Text(), "text");

    const int above = ui.OpenUIForm("quick", "Main", true, false, {});
    // The newcomer is revealed before the form below is covered and paused, and its own open comes
    // last.
    EXPECT_EQ(CallsAfterAWhile(), "quick.init quick.reveal slow.cover slow.pause quick.open ");
    EXPECT_FALSE(form->GetNode().IsActive());
    EXPECT_EQ(ui.GetUIForm(above)->DepthInGroup, 2);

    ui.CloseUIForm(above);
    EXPECT_EQ(CallsAfterAWhile(),
              "quick.cover quick.pause quick.close slow.resume slow.reveal quick.unload ");
    ui.CloseUIForm(form);
    // The first close has already reset the form's id to 0 while the instance still exists, so the
    // second finds no form and only logs.
    ui.CloseUIForm(form);
    EXPECT_EQ(stage.log.Take("Can not find UIFormInfo for id '0'"), 1);
    EXPECT_EQ(CallsAfterAWhile(), "slow.cover slow.pause slow.close slow.unload ");
    EXPECT_FALSE(form);
    EXPECT_EQ(stage.Uses(), "");
}

TEST_F(Forms, OnlyThoseBelowAPausingFormPauseAndARefocusedFormGoesOnTop) {
    const auto open = [&](const char* name, bool pauseCovered) {
        // All three share one template, so each is renamed once it is there to tell their calls
        // apart.
        const int id = ui.OpenUIForm("quick", "Main", pauseCovered, false, {});
        EXPECT_TRUE(stage.WaitUntil([&] { return ui.HasUIForm(id); }));
        UIForm* form = ui.GetUIForm(id);
        form->Logic->SetName(name);
        return engine::Ref<UIForm>(form);
    };
    const auto bottom = open("bottom", false);
    const auto middle = open("middle", true);
    const auto top = open("top", false);
    CallsAfterAWhile();
    // Middle pauses what it covers, so bottom is inactive. Top does not, so middle is covered but
    // stays active.
    EXPECT_FALSE(bottom->GetNode().IsActive());
    EXPECT_TRUE(middle->GetNode().IsActive());
    EXPECT_EQ(std::tuple(top->DepthInGroup, middle->DepthInGroup, bottom->DepthInGroup),
              std::tuple(3, 2, 1));

    ui.RefocusUIForm(bottom);
    // Bottom was paused and covered, so it hears both undone. Top is newly covered but not paused,
    // as bottom was opened without pauseCovered; middle was covered before and hears nothing.
    EXPECT_EQ(std::exchange(calls, {}), "bottom.resume bottom.reveal top.cover ");
    EXPECT_TRUE(bottom->GetNode().IsActive());
    EXPECT_EQ(std::tuple(bottom->DepthInGroup, top->DepthInGroup, middle->DepthInGroup),
              std::tuple(3, 2, 1));

    const auto later = open("later", false);
    EXPECT_EQ(ui.GetUIGroup("Main")->CurrentUIForm(), later);
}

TEST_F(Forms, AnOlderFormWaitsForTheNewestRequestUnlessThatComesToNothing) {
    const auto openBehindSlow = [&] {
        ui.CloseLoadedUIForms();
        CallsAfterAWhile();
        const int older = ui.OpenUIForm("quick", "Main");
        const int newer = ui.OpenUIForm("slow", "Main");
        EXPECT_TRUE(stage.WaitUntil([&] { return ui.HasUIForm(older); }));
        // The older form is loaded and revealed, but its open is held back while the newer request
        // is still loading.
        EXPECT_EQ(std::exchange(calls, {}), "quick.init quick.reveal ");
        return std::pair(older, newer);
    };

    openBehindSlow();
    // Opens run in the order of the requests: the quick form gets its open although the slow one
    // already covers it.
    EXPECT_EQ(CallsAfterAWhile(), "slow.init slow.reveal quick.cover quick.open slow.open ");

    // Closing the request that is still loading settles it, which frees the older form to open.
    ui.CloseUIForm(openBehindSlow().second);
    EXPECT_EQ(CallsAfterAWhile(), "quick.open ");

    ui.CloseUIForm(openBehindSlow().first);
    // A form closed while it waits gets its close without ever having had an open.
    EXPECT_EQ(CallsAfterAWhile(),
              "quick.cover quick.pause quick.close slow.init slow.reveal slow.open quick.unload ");

    const Heard<UIMod::OpenFailureEventArgs> failures;
    ui.OpenUIForm("quick", "Main");
    const int missing = ui.OpenUIForm("missing", "Main");
    // The slow form of the last round is still open and adds calls of its own, so only the end is
    // compared. A failed load frees the waiting form just as a closed one does.
    EXPECT_TRUE(CallsAfterAWhile().ends_with("quick.open "));
    EXPECT_EQ(failures.at(0).UIFormId, missing);
}

TEST_F(Forms, AFormThatWaitsForItsTurnIsNotOpenedByTheExit) {
    const int older = ui.OpenUIForm("quick", "Main");
    ui.OpenUIForm("slow", "Main");
    ASSERT_TRUE(stage.WaitUntil([&] { return ui.HasUIForm(older); }));
    calls.clear();
    Mod::Exit();
    // The exit closes and unloads the waiting form, but there is no "quick.open" although the slow
    // request will never be finished.
    EXPECT_EQ(calls, "quick.cover quick.pause quick.close quick.unload ");
}

TEST_F(Forms, ALockedInstanceIsUsedAgain) {
    ui.OpenUIForm("quick", "Main");
    stage.Wait(0.3);
    UIForm* form = ui.GetUIForm("quick");
    ui.SetUIFormLock(&form->GetNode(), true);
    ui.CloseUIForm(form);
    CallsAfterAWhile();
    // The lock has kept the closed instance, so opening returns it at once, without a wait and
    // without a second init.
    EXPECT_EQ(ui.GetUIForm(ui.OpenUIForm("quick", "Main")), form);
    EXPECT_EQ(calls, "quick.reveal quick.open ");
}

TEST_F(Forms, TheInputSwitchHidesThePointer) {
    auto& module = engine::Node::Create("Events").Add<UIInputModule>();
    engine::Input::Post(engine::InputEvent::PointerDown({5, 5}));
    stage.Frames();
    EXPECT_TRUE(module.Source().MouseHeld(0));
    // The button is still down; the switch alone makes the source report it as not held.
    UIInputModule::UIInput->EnableInput = false;
    EXPECT_FALSE(module.Source().MouseHeld(0));
}

}  // namespace
}  // namespace Bastrel
