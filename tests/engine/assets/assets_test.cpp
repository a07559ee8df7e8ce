/*
 * Checks how built content comes back from disk, as templates, scenes and bundles, and how bad
 * bundles are turned down. Template and scene tests build YAML into a temporary folder and load it
 * through a Stage. Bundle tests pack an asset in memory, write the encoded bytes to a file, often
 * after spoiling them, and open that. A synchronous load reports damage by throwing DataError,
 * while an asynchronous one sets an error and flags on its request, which is settled by
 * Requests::Complete.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/template.h"
#include "engine/base/describe.h"
#include "tests/support/built_content.h"
#include "tests/support/peak_memory.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

// Has one field of each kind that a template must fill in: a node, a list of components and a
// shared asset. The shared pointer keeps its asset loaded, whereas a Ref does not.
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
    // The template gives the root no m_Arrow, so the link comes from the field's name and the
    // child called Arrow. In Second the field is given as ".", which means Second itself.
    EXPECT_EQ(post.m_Arrow, copy.Find("Arrow"));
    EXPECT_EQ(post.others.at(0)->m_Arrow, copy.Find("Second"));

    // A Ref lets the test watch the asset without keeping it. The component's pointer holds it
    // through the first release; once the copy is destroyed and a frame has passed, the second
    // release frees it.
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
    // A scene is found by its short name as well as by its path: "One" here is a/One.
    SceneLoader::Load("One");
    Scene::FindNode("Kept")->KeepAcrossScenes();
    // A Single load that fails must not unload what is there, so One is still counted beside Two
    // below.
    const auto missing = SceneLoader::LoadAsync("Three", SceneLoader::Mode::Single);
    const auto added = SceneLoader::LoadAsync("a/Two");
    // An asynchronous load is never done at once, even when its scene is available; it needs
    // frames.
    EXPECT_FALSE(added->done);
    stage.Frames();
    EXPECT_EQ(missing->error, "No open bundle has the scene 'Three'.");
    EXPECT_EQ(Scene::Loaded().size(), 2u);

    SceneLoader::Load("Two", SceneLoader::Mode::Single);
    // Loading Two again in Single mode also replaces the Two that was added before, so the earlier
    // request no longer leads to a scene.
    EXPECT_FALSE(added->result);
    EXPECT_FALSE(Scene::FindNode("Lost"));
    EXPECT_TRUE(Scene::FindNode("Kept"));
}

/// A bundle of one text whose entry says that it inflates to `size` bytes, with as few stored bytes
/// as deflate would need for that, and checksums that agree.
Bytes BundleWhoseAssetSays(uint32_t size) {
    PackedAsset text = PackAsset("text", "TextAsset", AsBytes(std::string(1000, 'a')));
    // Division rounded up: one byte more than the ratio needs two stored bytes. The claim thus
    // stays within what deflate can reach, and the ratio alone gives no ground for refusal.
    text.stored.resize((size + kGreatestDeflateRatio - 1) / kGreatestDeflateRatio);
    // The entry is rewritten after the resize because the stored size and checksum are taken from
    // the new bytes.
    text.entry = {.id = "text",
                  .name = "text",
                  .type = text.entry.type,
                  .size = size,
                  .storedSize = static_cast<uint32_t>(text.stored.size()),
                  .crc = Crc32(text.stored)};
    return EncodeBundle({&text});
}

TEST(Bundle, DamageAtAnyByteIsAFailedLoad) {
    const std::string text(300, 'a');
    const PackedAsset asset = PackAsset("text", "TextAsset", AsBytes(text));
    const Bytes sound = EncodeBundle({&asset});
    const TempDir folder;
    // The bundle starts 6 bytes into the file, after "prefix", and the expected checksum covers
    // only the bytes from there on. The asset is asked for as TEXT to show that case does not
    // matter.
    const auto load = [&](const Bytes& bytes, std::optional<uint32_t> crc = {}) {
        folder.Write("bundle", "prefix" + std::string(AsText(bytes)));
        return Bundle::Open(folder / "bundle", crc, 6)->Load("TEXT");
    };
    EXPECT_EQ(static_cast<TextAsset&>(*load(sound, Crc32(sound))).Text(), text);
    EXPECT_THROW(load(sound, Crc32(sound) + 1), DataError);
    // No outside checksum is passed here, so the bundle's own checks must catch every change.
    // Cutting at i drops the altered byte too, which leaves a sound but short beginning of i
    // bytes.
    for (size_t i = 0; i < sound.size(); ++i) {
        Bytes damaged = sound;
        damaged[i] ^= 0x81;
        EXPECT_THROW(load(damaged), DataError) << i;
        damaged.resize(i);
        EXPECT_THROW(load(damaged), DataError) << i;
    }
}

// Only damage may cost a downloaded copy: one that cannot be opened now, here for want of
// descriptors, is told apart from one that is cut short or fails its checksum.
TEST(Bundle, AFileThatCannotBeOpenedNowIsToldFromADamagedOne) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizers' checks open descriptors of their own.";
#endif
    const PackedAsset asset = PackAsset("text", "TextAsset", AsBytes(std::string(300, 'a')));
    const Bytes sound = EncodeBundle({&asset});
    const TempDir folder;
    folder.Write("whole", AsText(sound));
    folder.Write("cut", AsText(sound).substr(0, 10));
    const struct {
        const char* file;
        bool noDescriptors;
        bool isOpen, isOutOfReach;
        const char* error;
    } cases[] = {
        {"whole", false, true, false, ""},
        {"whole", true, false, true, "cannot be opened. Too many open files."},
        {"cut", false, false, false, "cannot be opened. Its checksum is"},
        {"none", false, false, false, "cannot be opened. No such file or directory."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.noDescriptors ? ", no descriptors" : ""));
        const auto request = Bundle::OpenAsync(folder / c.file, Crc32(sound), 0);
        rlimit before{};
        getrlimit(RLIMIT_NOFILE, &before);
        if (c.noDescriptors) {
            // An open takes the lowest free descriptor, so that number as the limit leaves none.
            // With 0 to 4 in use it returns 5, and a limit of 5 allows only 0 to 4. The hard limit
            // is left alone so that the soft one can be raised again.
            const int lowest = open("/dev/null", O_RDONLY);
            close(lowest);
            const rlimit none{static_cast<rlim_t>(lowest), before.rlim_max};
            ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
        }
        // The request has to finish while the limit is low, and the limit is restored before the
        // checks, which may need descriptors themselves.
        Requests::Complete();
        setrlimit(RLIMIT_NOFILE, &before);
        ASSERT_TRUE(request->done);
        EXPECT_EQ(request->result != nullptr, c.isOpen);
        // Only the lack of descriptors counts as out of reach. A file that is missing or cut short
        // does not, since trying again would not help.
        EXPECT_EQ(request->isOutOfReach, c.isOutOfReach);
        EXPECT_FALSE(request->isUnusableContent);
        EXPECT_THAT(request->error, testing::HasSubstr(c.error));
    }

    // Bytes that are whole by the checksum expected of them, and hold no bundle, were made so.
    folder.Write("made", "no bundle here");
    const auto made = Bundle::OpenAsync(folder / "made", Crc32(AsBytes("no bundle here")), 0);
    Requests::Complete();
    EXPECT_TRUE(made->isUnusableContent);
    EXPECT_FALSE(made->isOutOfReach);
    EXPECT_THAT(made->error, testing::HasSubstr("cannot be opened. It is no bundle."));
}

TEST(Bundle, AnAssetLargerThanAnyOfTheGameIsRefusedBeforeRoomIsMadeForIt) {
    const auto load = [](const Bytes& bundle) {
        const TempDir folder;
        folder.Write("bundle", std::string(AsText(bundle)));
        return Bundle::Open(folder / "bundle")->Load("text");
    };
    const size_t before = PeakMemory();
    // One byte over the limit, and 1 GiB, whose unpacking would show clearly in the peak.
    for (const uint32_t size : {kLargestAsset + 1, uint32_t{1} << 30}) {
        try {
            load(BundleWhoseAssetSays(size));
            ADD_FAILURE() << size << " bytes are unpacked.";
        } catch (const DataError& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr(std::to_string(size))) << size;
        }
    }
    // Less than 32 MiB of growth shows that the claimed size is refused before a buffer of that
    // size is filled.
    EXPECT_LT(PeakMemory() - before, 32u << 20);
    // An ordinary asset passes through the same steps, so the refusals above come from the size
    // and not from the way the bundle is made.
    const PackedAsset text = PackAsset("text", "TextAsset", AsBytes(std::string(1000, 'a')));
    EXPECT_EQ(static_cast<TextAsset&>(*load(EncodeBundle({&text}))).Text().size(), 1000u);
}

}  // namespace
}  // namespace engine
