/*
 * Runs asset and scene loading against a small set of content that is built afresh for each test.
 * Requests go through the fixture's stage, their callbacks append to two shared vectors, and the
 * tests then compare those vectors, the stage's use counts and its log with what is expected.
 * Check has to succeed before anything is loaded, and the stage has to be given time with Wait
 * before results that arrive in later frames can be read.
 */
#include <gmock/gmock.h>

#include "engine/base/describe.h"
#include "tests/support/resource_stage.h"

namespace Bastrel {
namespace {

// A component that does nothing but refer to texts. The desk template names red and blue through
// it, and the Chair node of the scene names red, so loading either one pulls in dependencies.
struct Reader : engine::Component {
    static void Describe(engine::TypeBuilder<Reader>& type);
    std::vector<std::shared_ptr<engine::TextAsset>> books;
};
ENGINE_TYPE(Reader, engine::Component, books);

class Loading : public testing::Test {
protected:
    // Both callbacks only append, so the order of `loaded` is the order of completion and not of
    // the requests.
    void Load(const std::string& name) {
        stage.resources.LoadAsset(
            name,
            {[this](auto&, const AssetPtr& asset, auto...) { loaded.push_back(asset); },
             [this](auto&, const std::string& message, auto&) { failures.push_back(message); }});
    }

    // Both greeting files get the name Hello in the bundle greeting, so only the variant tells
    // them apart.
    BuiltContent content{
        {{"manifest.yaml", R"(
- {match: scenes/*, name: Assets/*.vandor, bundle: scenes}
- {match: greeting/*, name: Hello, bundle: greeting, variant: "*"}
- {match: "*", bundle: "*"})"},
         {"red.txt", "red"},
         {"blue.txt", "blue"},
         {"greeting/english.txt", "hello"},
         {"greeting/chinese.txt", "ni hao"},
         {"desk.template.yaml", "Reader: {books: [red, blue]}"},
         {"scenes/Room.scene.yaml", "children: [{name: Chair, Reader: {books: [red]}}]"}}};
    ResourceStage stage{content.AssetDir()};
    std::vector<AssetPtr> loaded;
    std::vector<std::string> failures;
};

TEST_F(Loading, AnAssetIsReadOnceAndCountedWithItsDependencies) {
    ASSERT_TRUE(stage.Check());
    for (const char* name : {"desk", "DESK", "red"}) Load(name);
    stage.Wait(0.5);
    ASSERT_EQ(loaded.size(), 3u);
    // The text red waits for no dependency and completes first, which leaves the two desk requests
    // at indexes 1 and 2. Their names differ only in case, and they give the same object.
    EXPECT_EQ(loaded[1], loaded[2]);
    // The first red=3 is one use by the direct load and one for each of the two desk loads, while
    // blue has only the latter two.
    EXPECT_EQ(stage.Uses(), "blue=2 desk=2 red=3 blue=1 desk=1 red=1 ");

    // Each load needs an unload of its own. Two of desk take red from 3 to 1 and blue from 2 to 0.
    for (int i = 0; i < 2; ++i) stage.resources.UnloadAsset(loaded[2]);
    EXPECT_EQ(stage.Uses(), "red=1 red=1 ");
    stage.resources.UnloadAsset(loaded[0]);
    EXPECT_EQ(stage.Uses(), "");
}

TEST_F(Loading, TheVariantChoosesTheAsset) {
    ASSERT_TRUE(stage.Check("chinese"));
    Load("Hello");
    Load("Goodbye");
    // The unknown name is refused inside LoadAsset itself, so its failure is there before any
    // frame has passed.
    EXPECT_THAT(failures, testing::ElementsAre("'Goodbye' can not find at AssetBundle."));
    stage.Wait(0.2);
    EXPECT_EQ(dynamic_cast<engine::TextAsset&>(*loaded.at(0)).Text(), "ni hao");
}

TEST_F(Loading, AFailedDependencyIsReportedOnceAndLeavesNothingBehind) {
    ASSERT_TRUE(stage.Check());
    const std::string file = content.AssetDir() + "/bundles/red.dat";
    // The whole bytes are kept so that the same stage can load desk again after the failure.
    const engine::Bytes sound = engine::ReadFile(file).value();
    std::filesystem::resize_file(file, sound.size() - 1);
    Load("desk");
    stage.Wait(0.5);
    EXPECT_THAT(failures, testing::ElementsAre(
                              "Can not load dependency asset red, status is BundleNotExist, error "
                              "message is Can not load asset bundle from file 'red'.."));
    EXPECT_EQ(stage.log.Take("Its checksum is"), 1);
    EXPECT_EQ(stage.resources.WorkingBundleLoadAgentCount(), 0);
    stage.resources.AssetPool.Unload();
    EXPECT_EQ(stage.Uses(), "");

    engine::WriteFile(file, sound);
    Load("desk");
    stage.Wait(0.5);
    // One success in all means that the first attempt reported none, and that its failure is not
    // remembered.
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(Loading, ASceneLoadsBecomesActiveAndUnloads) {
    ASSERT_TRUE(stage.Check());
    const Heard<SceneMod::LoadSuccessEventArgs> loads;
    const Heard<SceneMod::UnloadSuccessEventArgs> unloads;
    const std::string room = "Assets/Room.vandor";
    stage.scenes.LoadScene(room, 7);
    // A second request for a scene that is still loading is turned away with a warning, so only
    // the first, with 7, completes.
    stage.scenes.LoadScene(room);
    EXPECT_EQ(stage.log.Take("Scene asset 'Assets/Room.vandor' is being loaded."), 1);
    stage.Wait(0.5);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(loads[0].UserData), 7);
    EXPECT_EQ(engine::Scene::Active().name, "Room");

    // The reference is made from a plain pointer and shares no ownership. It has to be taken while
    // the scene still stands, and it turns false once the text is gone.
    const engine::Ref<engine::TextAsset> book = engine::Scene::FindFirst<Reader>()->books[0].get();
    stage.scenes.UnloadScene(room);
    stage.Wait(0.5);
    EXPECT_EQ(unloads.size(), 1u);
    EXPECT_FALSE(engine::Scene::FindNode("Chair"));
    EXPECT_EQ(stage.Uses(), "");
    EXPECT_FALSE(book);
}

}  // namespace
}  // namespace Bastrel
