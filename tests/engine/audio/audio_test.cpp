/*
 * Checks sound from the playback clock down to the samples that reach the ears. AudioSource is
 * first run on a Stage without a device, where only its state and position can be seen. Recordings
 * are then read frame by frame, both plain and compressed, including ones whose file is cut or
 * damaged. The Loudspeakers fixture runs a Host whose loopback device collects the mixed output,
 * so volume, panning, fades and voice choice are measured on real frames. Nearly all of it rests
 * on one hum of known pitch and height.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/bundle.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/base/time.h"
#include "tests/support/stage.h"
#include "tests/support/temp_dir.h"
#include "tools/content/sound/recorder.h"

namespace engine {
namespace {

constexpr float kAmplitude = 10'000;

/// 441 Hz, which is 100 frames a wave.
std::shared_ptr<AudioClip> Hum(double seconds) {
    std::vector<SoundFrame> frames;
    for (int i = 0; i < seconds * kSampleRate; ++i) {
        // i % 100 * kPi / 50 makes one full turn in 100 frames. A clip of whole waves ends where
        // it began, so it loops without a step.
        const auto sample = static_cast<int16_t>(kAmplitude * std::sin(i % 100 * kPi / 50));
        frames.push_back({sample, sample});
    }
    auto clip = std::make_shared<AudioClip>();
    clip->recording = Recording::Of(frames);
    return clip;
}

std::vector<SoundFrame> FramesOf(const std::shared_ptr<AudioClip>& clip) {
    std::vector<SoundFrame> frames(clip->recording.frames);
    // Read returns how many frames it delivered, and the rest is cut off. A recording that breaks
    // off thus gives a shorter list, not one padded with silence.
    frames.resize(RecordingReader({clip, &clip->recording}).Read(frames));
    return frames;
}

AudioSource& SourceOf(std::shared_ptr<AudioClip> clip) {
    auto& source = Node::Create("Source").Add<AudioSource>();
    source.SetClip(std::move(clip));
    return source;
}

TEST(AudioSource, PlaysOnTheUnscaledClockWithoutADevice) {
    Stage stage;
    // With game time standing still, sound must go on regardless.
    Time::SetScale(0);
    AudioSource& source = SourceOf(Hum(1));
    source.pitch = 2;
    source.SetPlaybackTime(0.2f);
    source.Play();
    stage.Frames();
    stage.Wait(0.25);
    // A quarter of a second at pitch 2 covers 0.5 s of the clip: 0.2 + 0.25 * 2 = 0.7.
    EXPECT_NEAR(source.PlaybackTime(), 0.7f, 0.001f);

    source.Pause();
    stage.Wait(1);
    EXPECT_FALSE(source.IsPlaying());
    // The remaining 0.3 s take 0.15 s at pitch 2, so the source still plays after 0.1 s and has
    // ended after 0.2 s. Ending by itself puts the position back to 0.
    source.Resume();
    stage.Wait(0.1);
    EXPECT_TRUE(source.IsPlaying());
    stage.Wait(0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0);

    source.loop = true;
    source.Play();
    // Six passes of the clip at pitch 2. Taking the clip away then stops even a looping source.
    stage.Wait(3);
    EXPECT_TRUE(source.IsPlaying());
    source.SetClip(nullptr);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Recording, FromABundleIsReadFromItsFileAndEndsWhereThatIsCutShort) {
    const std::shared_ptr<AudioClip> hum = Hum(0.1);
    ByteWriter stored;
    hum->recording.Write(stored);
    const PackedAsset asset = PackAsset("hum", "AudioClip", stored.bytes, false);
    const TempDir folder;
    const std::string path = folder / "sounds.bundle";
    WriteFile(path, EncodeBundle({&asset}));
    const auto clip = std::static_pointer_cast<AudioClip>(Bundle::Open(path)->Load("hum"));
    EXPECT_EQ(FramesOf(clip), FramesOf(hum));

    // The clip was loaded before the file is cut, so an empty result shows that its samples are
    // fetched from the file at each reading and are not kept in memory.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    EXPECT_TRUE(FramesOf(clip).empty());
}

/// Music of a steady hum, compressed as the content tool stores it.
Recording CompressedHum(double seconds) {
    content::Waveform sound;
    for (int i = 0; i < seconds * kSampleRate; ++i)
        sound.push_back(Vec2(0.3f * std::sin(i % 100 * kPi / 50)));
    return content::Record(sound);
}

std::shared_ptr<AudioClip> LoadFromBundle(const Recording& recording, const std::string& name,
                                          const std::string& path) {
    ByteWriter stored;
    recording.Write(stored);
    const PackedAsset asset = PackAsset(name, "AudioClip", stored.bytes);
    WriteFile(path, EncodeBundle({&asset}));
    return std::static_pointer_cast<AudioClip>(Bundle::Open(path)->Load(name));
}

TEST(Recording, ACompressedOneSeeksToTheFrame) {
    const auto clip = std::make_shared<AudioClip>();
    clip->recording = CompressedHum(10.5);
    const std::vector<SoundFrame> whole = FramesOf(clip);
    ASSERT_EQ(whole.size(), clip->recording.frames);
    // One reader serves all the seeks, forward, back, to the start and close to the end, so state
    // left from an earlier position would show. Each part must match the frames decoded in one go,
    // and the last seek can yield only 10 of the 5000 asked for.
    RecordingReader reader({clip, &clip->recording});
    for (const size_t from : {size_t{300'000}, size_t{12'345}, size_t{0}, whole.size() - 10}) {
        reader.Seek(from);
        std::vector<SoundFrame> part(5'000);
        part.resize(reader.Read(part));
        EXPECT_TRUE(std::ranges::equal(part, std::span(whole).subspan(from, part.size()))) << from;
        EXPECT_EQ(part.size(), std::min<size_t>(5'000, whole.size() - from)) << from;
    }
}

TEST(Recording, ADamagedCompressedOneIsNamedOnceAndSilentFromTheDamageOn) {
    const Recording intact = CompressedHum(11);
    // The damage below is meant for a compressed stream, so the test has no point if the recorder
    // picked another encoding.
    ASSERT_EQ(intact.encoding, Recording::Encoding::Vorbis);
    const auto intactClip = std::make_shared<AudioClip>();
    intactClip->recording = intact;
    const std::vector<SoundFrame> heard = FramesOf(intactClip);

    // Damaged before it was packed, so that the bundle's checksums agree with it.
    const struct {
        size_t at;
        // Damage near the start must leave nothing to hear. Damage in the middle must leave
        // between a fifth and four fifths, a wide range because bytes and frames do not correspond
        // exactly.
        size_t fewestFrames, mostFrames;
    } cases[] = {{30, 0, 0}, {intact.bytes.size() / 2, heard.size() / 5, heard.size() * 4 / 5}};
    for (const auto& c : cases) {
        // A watch for each case, so that the count at the end covers this clip alone.
        LogWatch log;
        Recording damaged = intact;
        // Each of the 64 bytes really changes: 37 * i + 1 is first a multiple of 256 at i = 83,
        // where it is 3072, so no byte is combined with 0.
        for (size_t i = 0; i < 64; ++i) damaged.bytes[c.at + i] ^= static_cast<uint8_t>(37 * i + 1);
        const TempDir folder;
        const auto clip = LoadFromBundle(damaged, "music/theme", folder / "music.bundle");

        const std::vector<SoundFrame> frames = FramesOf(clip);
        EXPECT_GE(frames.size(), c.fewestFrames) << c.at;
        EXPECT_LE(frames.size(), c.mostFrames) << c.at;
        // What is heard before the damage must equal the intact recording frame for frame, with no
        // garbled end.
        EXPECT_TRUE(std::ranges::equal(frames, std::span(heard).first(frames.size()))) << c.at;

        // Played again, it meets the damage where it did; looped, it goes on in silence.
        RecordingReader again({clip, &clip->recording});
        std::vector<SoundFrame> rest(heard.size());
        EXPECT_EQ(again.Read(rest), frames.size()) << c.at;
        again.Seek(0);
        EXPECT_EQ(again.Read(rest), 0u) << c.at;
        // Two readers and three readings met the damage, yet the log names the clip once.
        EXPECT_EQ(log.Take("'music/theme'"), 1) << c.at;
    }
}

// Runs a whole Host at 60 frames a second with its sound captured in heard, so a test can measure
// what a player would hear.
class Loudspeakers : public testing::Test {
protected:
    void Wait(double seconds) {
        for (int i = 0; i < seconds * 60; ++i) host.Frame();
    }

    /// The level in each ear, once a change has settled; 1 is the level of Hum.
    Vec2 Listen() {
        Wait(0.1);
        // Drops what was heard while volumes were still gliding to their new values. The next 0.1
        // s holds some 44 waves, enough to catch a crest in each ear.
        heard.clear();
        Wait(0.1);
        Vec2 peak{};
        for (const SoundFrame frame : heard)
            peak = glm::max(peak, glm::abs(Vec2(frame.left, frame.right)));
        return peak / kAmplitude;
    }

    LogWatch log;
    std::vector<SoundFrame> heard;
    // The device writes into heard for as long as the host lives. Declared last, the host is
    // destroyed first, before the buffer and the log it uses.
    Host host{{}, {.audio = AudioDevice::OpenLoopback(heard)}};
};

#define EXPECT_HEARD(left, right) EXPECT_LT(glm::distance(Listen(), Vec2(left, right)), 0.03f)

TEST_F(Loudspeakers, FollowVolumePanGroupsAndDistance) {
    AudioSource& source = SourceOf(Hum(1));
    source.loop = true;
    source.Play();
    EXPECT_HEARD(1, 1);
    source.pan = -1;
    // Panning keeps the power and not the peak: all of it in one ear is louder by the square root
    // of 2, about 1.41.
    EXPECT_HEARD(1.41f, 0);
    source.pan = 0;

    Node& desk = Node::Create("Mixer");
    Node& master = Node::Create("Master", &desk);
    master.Add<MixerGroup>().volume = 0.5f;
    Node::Create("Sound", &master).Add<MixerGroup>().volume = 0.8f;
    // The path starts below the mixer's own node. Volumes multiply along it: 0.5 for Master, 0.8
    // for Sound and 0.5 for the source give 0.2.
    source.mixerGroup = desk.Add<AudioMixer>().FindGroup("Master/Sound");
    source.volume = 0.5f;
    EXPECT_HEARD(0.2f, 0.2f);
    source.mixerGroup = nullptr;
    source.volume = 1;

    Node::Create("Ears").Add<AudioListener>();
    source.spatialBlend = 1;
    source.GetTransform().SetPosition({4, 0, 0});
    // The listener is at the origin, so the source is 4 units to the right: only the right ear
    // hears it, at the panned level of 1.41 divided by the distance.
    EXPECT_HEARD(0, 1.41f / 4);
    source.mute = true;
    EXPECT_HEARD(0, 0);
}

TEST_F(Loudspeakers, LoopPauseAndStopWithoutAClick) {
    // 100 waves of 441 Hz, so the seam of the loop is no step in itself. The waits below cross
    // several seams and then pause, resume and destroy the source in mid-sound.
    AudioSource& source = SourceOf(Hum(100.0 / 441));
    source.loop = true;
    source.Play();
    Wait(2.02);
    source.Pause();
    Wait(0.3);
    source.Resume();
    Wait(0.51);
    source.GetNode().Destroy();
    Wait(0.3);

    int steepest = 0;
    for (size_t i = 1; i < heard.size(); ++i)
        steepest = std::max(steepest, std::abs(heard[i].left - heard[i - 1].left));
    // A sine climbs fastest at zero, here by 10000 * pi / 50, about 628 a frame. A larger step
    // anywhere would be a click.
    EXPECT_NEAR(steepest, kAmplitude * kPi / 50, 60);
    // Listen empties heard, so this has to come after the scan above.
    EXPECT_HEARD(0, 0);
}

TEST_F(Loudspeakers, GiveTheLastVoiceToTheMoreImportantSound) {
    const auto clip = Hum(1);
    // These start first and take up voices at volume 0. They add nothing to the mix, so a level of
    // 1 can come only from the last source, which must get a voice in spite of them.
    for (int i = 0; i < 40; ++i) {
        AudioSource& quiet = SourceOf(clip);
        quiet.volume = 0;
        quiet.Play();
    }
    AudioSource& important = SourceOf(clip);
    important.priority = 0;
    important.Play();
    EXPECT_HEARD(1, 1);
}

}  // namespace
}  // namespace engine
