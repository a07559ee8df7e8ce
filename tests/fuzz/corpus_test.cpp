/*
 * Replays stored inputs through the fuzz readers as an ordinary unit test, with no fuzzer
 * involved. A table pairs each corpus folder with the entry point that reads its files, and the
 * replay walks the folders in that order. Two more tests carry gtest's disabling prefix, so a
 * normal run only reads the corpus; when run on request they write seeds into the same folders.
 * The corpus path is relative, so reading and writing both depend on the working directory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/asset.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_format.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/files.h"
#include "engine/host/host.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "tests/fuzz/readers.h"
#include "tools/content/sound/recorder.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using namespace engine;

// The folder is the only link between a stored input and its reader, so a new reader needs a row
// here and a folder with at least one file.
const struct {
    const char* folder;
    int (*read)(Input);
} kReaders[] = {
    {"picture", FuzzPicture}, {"sound", FuzzSound},   {"texture", FuzzTexture},
    {"bundle", FuzzBundle},   {"tables", FuzzTables}, {"lists", FuzzLists},
    {"bson", FuzzBson},       {"json", FuzzJson},     {"save", FuzzSave},
};

const fs::path kCorpus = "tests/fuzz/corpus";

TEST(FuzzCorpus, EverySeedAndEveryInputThatOnceFailedIsReadOrRefusedCleanly) {
    for (const auto& reader : kReaders) {
        int inputs = 0;
        // A missing folder makes the iterator throw, which gtest reports as a failure.
        for (const auto& entry : fs::directory_iterator(kCorpus / reader.folder)) {
            const std::optional<Bytes> bytes = ReadFile(entry.path());
            ASSERT_TRUE(bytes) << entry.path();
            // The readers turn a refusal into a normal return, so an exception that arrives here
            // is a failure of the code under test.
            EXPECT_NO_THROW(reader.read(*bytes)) << entry.path();
            ++inputs;
        }
        // Without this count an empty folder would pass with nothing read.
        EXPECT_GT(inputs, 0) << reader.folder;
    }
}

Bytes SoundAsset(const Recording& recording) {
    ByteWriter writer;
    recording.Write(writer);
    return std::move(writer.bytes);
}

/// Writes the seeds, from pictures, sounds and meshes like the game's own. Run by hand.
TEST(FuzzCorpus, DISABLED_MakeSeeds) {
    ImageData image(6, 4);
    // The largest values are 40 * 5 = 200 and 60 * 3 = 180, so no channel wraps in its byte.
    // Columns 0 to 2 are opaque and 3 to 5 have alpha 128, so the PNG has real transparency.
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            image.At(x, y) = {static_cast<uint8_t>(40 * x), static_cast<uint8_t>(60 * y), 200,
                              static_cast<uint8_t>(x < 3 ? 255 : 128)};
    }
    TextureData texture;
    texture.levels.push_back({6, 4, 2, image.ToPng()});
    texture.levels.push_back({3, 2, 1, ImageData(3, 2, {9, 9, 9, 255}).ToPng()});
    texture.patches.push_back({{{0, 0}, {0.5f, 1}}, {40, 60, 200, 255}, 0});

    std::vector<SoundFrame> frames;
    for (int i = 0; i < 200; ++i) frames.push_back({static_cast<int16_t>(i * 50), 0});
    content::Waveform quiet;
    // A little over ten seconds of a faint sine, one full turn every 100 frames.
    for (int i = 0; i < 10.1 * kSampleRate; ++i)
        quiet.push_back(Vec2(0.01f * std::sin(i % 100 * kPi / 50)));
    const Recording music = content::Record(quiet);
    // Stops before a file is written if the recorder chose another encoding, since "sound/vorbis"
    // would then hold no Vorbis data.
    ASSERT_EQ(music.encoding, Recording::Encoding::Vorbis);

    MeshData mesh;
    for (const Vec3 corner : {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0)})
        mesh.vertices.push_back({corner, kUp, {}, kWhite.Packed()});
    mesh.indices = {0, 1, 2};

    const PackedAsset assets[] = {
        PackAsset("ui/picture", FullTypeName(typeid(Texture)), texture.Encode(), false),
        PackAsset("sounds/tick", FullTypeName(typeid(AudioClip)),
                  SoundAsset(Recording::Of(frames))),
        PackAsset("models/plate", FullTypeName(typeid(Mesh)), mesh.Encode())};

    const std::pair<const char*, Bytes> seeds[] = {
        {"picture/rgba.png", image.ToPng()},
        {"picture/pixel.png", ImageData(1, 1, {255, 0, 0, 255}).ToPng()},
        {"sound/frames", SoundAsset(Recording::Of(frames))},
        {"sound/vorbis", SoundAsset(music)},
        {"texture/two-levels", texture.Encode()},
        {"bundle/three-assets", EncodeBundle({&assets[0], &assets[1], &assets[2]})}};
    for (const auto& [name, bytes] : seeds) {
        fs::create_directories((kCorpus / name).parent_path());
        WriteFile(kCorpus / name, bytes);
    }
}

/// Writes the seeds of the tables, from the shipped ones. Run by hand, after a build.
TEST(FuzzCorpus, DISABLED_MakeTableSeeds) {
    const auto tables = Bundle::Open(DefaultAssetDir() + "/bundles/tables.dat", {}, 16);
    for (const std::string& name : tables->Names<TextAsset>()) {
        const auto table = std::static_pointer_cast<TextAsset>(tables->Load(name));
        // The stem drops the folders and the last extension, so tables that differ only in those
        // would share one seed file.
        WriteFile(kCorpus / "tables" / fs::path(name).stem(), table->bytes);
    }
}

}  // namespace
}  // namespace fuzz
