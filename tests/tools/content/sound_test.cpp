/*
 * Checks sounds numerically, by decoding built clips into left and right samples rather than
 * comparing stored audio. One test reads notes straight from the notation, two build small
 * descriptions and look at the clip or the errors, and the last goes through the game's own
 * bundles. Clips pass through Decode, so the loudness, peak and seam checks work on floating-point
 * samples.
 */
#include <gmock/gmock.h>

#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "tests/support/built_content.h"
#include "tests/support/stage.h"
#include "tools/content/importer.h"
#include "tools/content/sound/notation.h"
#include "tools/content/sound/waveform.h"

namespace content {
namespace {

using engine::AudioClip;
using engine::Vec2;

// Expects the whole recording from a single Read, then divides by 32767 so that a full-scale
// sample becomes 1.
Waveform Decode(const std::shared_ptr<AudioClip>& clip) {
    std::vector<engine::SoundFrame> frames(clip->recording.frames);
    EXPECT_EQ(engine::RecordingReader({clip, &clip->recording}).Read(frames), frames.size());
    Waveform sound;
    sound.reserve(frames.size());
    for (const auto [left, right] : frames) sound.push_back(Vec2(left, right) / 32'767.0f);
    return sound;
}

TEST(Notation, SharesBarsAmongWordsAndFollowsTheChords) {
    // Each word takes an equal share of its bar, here a quarter: "1 -" lasts 0.5, "." is silent
    // and "3'" starts at 0.75 with half strength. Bar 2 has nothing written, so it repeats bar 0
    // under D, whose third is 185 Hz.
    const std::vector<Note> notes =
        ReadNotes("1 - . 3' | C5+100hz", 3, ReadChords("Am | F | D"), 3);
    const Note expected[] = {{0, 0.5, 220}, {0.75, 0.25, 261.63, 0.5f}, {1, 1, 523.25},
                             {1, 1, 100},   {2, 0.5, 146.83},           {2.75, 0.25, 185, 0.5f}};
    ASSERT_EQ(notes.size(), std::size(expected));
    for (size_t i = 0; i < notes.size(); ++i) {
        // Quarters of a bar are exact in binary, so starts and lengths compare exactly; the
        // expected pitches are rounded to two decimals and need a tolerance.
        EXPECT_EQ(notes[i].start, expected[i].start) << i;
        EXPECT_EQ(notes[i].length, expected[i].length) << i;
        EXPECT_NEAR(notes[i].hertz, expected[i].hertz, 0.01) << i;
        EXPECT_EQ(notes[i].strength, expected[i].strength) << i;
    }
}

TEST(Synthesiser, ALoopIsInTuneAndLevelAcrossItsSeamCompressedOrNot) {
    const auto hum = [](std::string seconds) {
        return "{loudness: -20, loop: true, length: " + seconds +
               ", tracks: [{notes: 1000hz, play: {attack: 0.03}}]}";
    };
    const BuiltContent content({{"short.sound.yaml", hum("1")}, {"long.sound.yaml", hum("11")}});
    const Stage stage(content.AssetDir());
    for (const char* name : {"short", "long"}) {
        Waveform sound = Decode(engine::Resources::Load<AudioClip>(name));
        // Moves the last half second to the front, so the seam lies in the middle of the one
        // second kept below.
        std::ranges::rotate(sound, sound.end() - kSampleRate / 2);
        sound.resize(kSampleRate);
        EXPECT_NEAR(Loudness(sound), -20, 0.3f) << name;

        // Only a steady sine wave of this frequency has every sample follow so from the last two.
        const float turn = 2 * std::cos(2 * engine::kPi * 1000 / kSampleRate);
        // Stops at the first bad sample, since a click would otherwise report many.
        for (size_t i = 2; i < sound.size(); ++i)
            ASSERT_NEAR(sound[i].x, turn * sound[i - 1].x - sound[i - 2].x, 0.003f) << name << i;
    }
}

TEST(Synthesiser, RefusesWhatItCannotPlayCleanly) {
    const std::pair<std::string, std::string> cases[] = {
        {"tracks: [{play: {}, notes: H4}]", "'H4' is not a note"},
        {"tracks: [{play: {}, notes: 1}]", "without chords"},
        {"tracks: [{play: kazoo, notes: C4}]", "no instrument"},
        {"tracks: [{play: {}, notes: .}]", "plays nothing"},
        {"{loudness: 0, tracks: [{play: {}, notes: C4}]}", "lower its loudness"}};
    for (const auto& [text, complaint] : cases) {
        const BuiltContent content({{"sounds/instruments.yaml", "{}"}, {"a.sound.yaml", text}});
        EXPECT_THAT(content.result.errors,
                    testing::ElementsAre(testing::ContainsRegex("a.sound.yaml:1.*" + complaint)));
    }
}

TEST(GameSounds, NoneClipsOrClicksAndAllAreAboutAsLoud) {
    const Stage stage;
    const std::string folder = engine::DefaultAssetDir() + "/";
    constexpr size_t kBundlePrefix = 16;
    std::vector bundles = engine::Bundle::AllOpen();
    for (const std::string& file : ListFiles(folder, "bundles/sounds", ".dat"))
        bundles.push_back(engine::Bundle::Open(folder + file, {}, kBundlePrefix));

    size_t count = 0;
    for (const auto& bundle : bundles) {
        for (const std::string& name : bundle->Names<AudioClip>()) {
            const Waveform sound = Decode(std::static_pointer_cast<AudioClip>(bundle->Load(name)));
            EXPECT_LT(Peak(sound), -1) << name;
            EXPECT_NEAR(Loudness(sound), -17, 4.5f) << name;

            // From its end to its start is no greater a step than those just before.
            float steepest = 0.001f;
            // The last 500 steps set the limit, so a sound needs at least 501 samples. The
            // starting value leaves a sound that fades to silence a step of 0.0015.
            for (size_t i = sound.size() - 500; i < sound.size(); ++i)
                steepest = std::max(steepest, glm::distance(sound[i], sound[i - 1]));
            EXPECT_LE(glm::distance(sound.front(), sound.back()), steepest * 1.5f) << name;
            ++count;
        }
    }
    // Fails when a sound is missing from the bundles or met twice, and when the loops found
    // nothing to check.
    EXPECT_EQ(count, ListFiles("content", "sounds", ".sound.yaml").size());
}

}  // namespace
}  // namespace content
