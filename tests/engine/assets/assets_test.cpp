#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/template.h"
#include "engine/base/describe.h"
#include "tests/support/built_content.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

struct Signpost : Component {
    static void Describe(TypeBuilder<Signpost>& type);

    Ref<Node> m_Arrow;
    std::vector<Ref<Signpost>> others;
    std::shared_ptr<TextAsset> words;
};
ENGINE_TYPE(Signpost, Component, m_Arrow, others, words);

TEST(Template, ACopyLinksToItsOwnNodesAndHoldsItsAssets) {
    const BuiltContent content({{"words.txt", "north"}, {"post.template.yaml", R"(
Signpost: {others: [Second], words: words}
children:
  - {name: Arrow}
  - {name: Second, Signpost: {m_Arrow: .}, active: false})"}});
    Stage stage(content.AssetDir());
    Node& copy = Resources::Load<Template>("post")->Instantiate();
    const Signpost& post = copy.Require<Signpost>();
    EXPECT_EQ(post.m_Arrow, copy.Find("Arrow"));
    EXPECT_EQ(post.others.at(0)->m_Arrow, copy.Find("Second"));

    const Ref<TextAsset> words = post.words.get();
    Resources::ReleaseUnused();
    EXPECT_EQ(words->Text(), "north");
    copy.Destroy();
    stage.Frames();
    Resources::ReleaseUnused();
    EXPECT_FALSE(words);
}

TEST(SceneLoader, AddsOrReplacesScenesAndSparesWhatIsKept) {
    const BuiltContent content({{"a/One.scene.yaml", "children: [{name: Lost}, {name: Kept}]"},
                                {"a/Two.scene.yaml", "children: [{name: Later}]"}});
    Stage stage(content.AssetDir());
    SceneLoader::Load("One");
    Scene::FindNode("Kept")->KeepAcrossScenes();
    const auto missing = SceneLoader::LoadAsync("Three", SceneLoader::Mode::Single);
    const auto added = SceneLoader::LoadAsync("a/Two");
    EXPECT_FALSE(added->done);
    stage.Frames();
    EXPECT_EQ(missing->error, "No open bundle has the scene 'Three'.");
    EXPECT_EQ(Scene::Loaded().size(), 2u);

    SceneLoader::Load("Two", SceneLoader::Mode::Single);
    EXPECT_FALSE(added->result);
    EXPECT_FALSE(Scene::FindNode("Lost"));
    EXPECT_TRUE(Scene::FindNode("Kept"));
}

TEST(Bundle, DamageAtAnyByteIsAFailedLoad) {
    const std::string text(300, 'a');
    const PackedAsset asset = PackAsset("text", "TextAsset", AsBytes(text));
    const Bytes sound = EncodeBundle({&asset});
    const TempDir folder;
    const auto load = [&](const Bytes& bytes, std::optional<uint32_t> crc = {}) {
        folder.Write("bundle", "prefix" + std::string(AsText(bytes)));
        return Bundle::Open(folder / "bundle", crc, 6)->Load("TEXT");
    };
    EXPECT_EQ(static_cast<TextAsset&>(*load(sound, Crc32(sound))).Text(), text);
    EXPECT_THROW(load(sound, Crc32(sound) + 1), DataError);
    for (size_t i = 0; i < sound.size(); ++i) {
        Bytes damaged = sound;
        damaged[i] ^= 0x81;
        EXPECT_THROW(load(damaged), DataError) << i;
        damaged.resize(i);
        EXPECT_THROW(load(damaged), DataError) << i;
    }
}

}  // namespace
}  // namespace engine
