/*
 * Plays a looping tone through a loopback device and checks fades, the reuse of agents and which
 * sound a full group gives up. The mix is collected in a vector, and LevelIn averages a short
 * stretch of it, so fades are judged by what would be heard. Tests that end with an empty use list
 * show that the clip was released.
 */
#include "engine/audio/audio_device.h"
#include "framework/presentation/sound/sound_mod.h"
#include "tests/support/resource_stage.h"

namespace Bastrel {
namespace {

class Sounds : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stage.Check()); }

    SoundGroup& AddGroup(int agentCount, float volume = 1, bool avoidReplaced = false) {
        auto& group = engine::Node::Create("Group").Add<SoundGroup>();
        sound.AddSoundGroup(&group, "Main", avoidReplaced, false, volume, agentCount, nullptr);
        return group;
    }

    int Play(PlaySoundParams params) {
        // Looping keeps a sound from ending by itself. The id is returned even when the group
        // refused the sound.
        params.Loop = true;
        const int id = sound.PlaySound("hum", "Main", params, {});
        EXPECT_TRUE(stage.WaitUntil([&] { return !sound.IsLoadingSound(id); }));
        return id;
    }

    /// The level of the mix around a moment that lies `seconds` ahead.
    double LevelIn(double seconds) {
        // Waits until 0.05 seconds before the moment and records 0.1 seconds around it. The clock
        // thus ends 0.05 seconds past it, and the next call counts from there.
        stage.Wait(seconds - 0.05);
        heard.clear();
        stage.Wait(0.1);
        double sum = 0;
        for (const engine::SoundFrame& frame : heard) sum += std::abs(frame.left);
        return sum / static_cast<double>(heard.size());
    }

    BuiltContent content{
        {{"manifest.yaml", "[{match: '*', bundle: sounds}]"},
         {"sounds/instruments.yaml", "{}"},
         {"hum.sound.yaml",
          "{loudness: -15, tracks: [{play: {wave: sine}, notes: A4, length: 9}]}"}}};
    // Declared before the stage, because the device writes into it for as long as the stage lives.
    std::vector<engine::SoundFrame> heard;
    ResourceStage stage{content.AssetDir(), engine::AudioDevice::OpenLoopback(heard)};
    SoundMod& sound = stage.modules.Add<SoundMod>();
};

TEST_F(Sounds, AFadeCanBeHeardAndTheClipGoesBackWhenItEnds) {
    AddGroup(1);
    const int id = Play({.FadeInSeconds = 2});
    // One second into a fade of two gives half the level. The next call listens at about 2.55
    // seconds, after the fade has ended.
    const double halfWayIn = LevelIn(1);
    const double full = LevelIn(1.5);
    EXPECT_GT(full, 1000);
    EXPECT_NEAR(halfWayIn / full, 0.5, 0.05);

    sound.StopSound(id, 2);
    // After 1.5 of 2 seconds a quarter of the level is left.
    EXPECT_NEAR(LevelIn(1.5) / full, 0.25, 0.05);
    EXPECT_LT(LevelIn(1), 1);
    EXPECT_EQ(stage.Uses(), "");
}

TEST_F(Sounds, ARecycledAgentStartsUnpausedAndAtTheRightVolume) {
    SoundGroup& group = AddGroup(1, 0.5f);
    sound.PauseSound(Play({.VolumeInGroup = 0.5f}));
    // The only agent is still paused with the first sound and is taken over. Its volume is 0.5 of
    // the group times 0.5 of the sound.
    const int id = Play({.VolumeInGroup = 0.5f});
    const SoundAgent& agent = *group.GetSoundAgent(id);
    EXPECT_FALSE(agent.IsPaused);
    EXPECT_EQ(agent.Source().volume, 0.25f);

    // The second pause comes right after a resume, while the volume is still rising from 0; that
    // passing value must not be remembered as the one to return to.
    for (int i = 0; i < 2; ++i) {
        sound.PauseSound(id, 0.1f);
        stage.Wait(0.5);
        sound.ResumeSound(id, 1);
    }
    stage.Wait(1.1);
    EXPECT_EQ(agent.Source().volume, 0.25f);

    sound.PauseSound(id);
    sound.StopSound(id);
    stage.Frames();
    EXPECT_EQ(stage.Uses(), "");
}

TEST_F(Sounds, ABusyGroupGivesUpItsLowestOrOldestSound) {
    SoundGroup& group = AddGroup(2);
    const Heard<SoundMod::PlayFailureEventArgs> failures;
    const int oldest = Play({.Priority = 5});
    const int second = Play({.Priority = 5});
    // The group is full of sounds with priority 5, so one of priority 3 gets no agent and is
    // reported as a failure.
    EXPECT_FALSE(group.GetSoundAgent(Play({.Priority = 3})));
    stage.Frames();
    EXPECT_EQ(failures.at(0).Message, "Sound group 'Main' play sound 'hum' failure.");

    Play({.Priority = 5});
    EXPECT_FALSE(group.GetSoundAgent(oldest));
    group.AvoidReplacedBySamePriority = true;
    Play({.Priority = 3});
    EXPECT_FALSE(group.GetSoundAgent(second));

    const int stopped = sound.PlaySound("hum", "Main");
    // It is stopped while it is still loading, so it never takes an agent from the two that play.
    sound.StopSound(stopped);
    stage.Wait(0.2);
    EXPECT_FALSE(group.GetSoundAgent(stopped));
    EXPECT_EQ(stage.Uses(), "hum=2 sounds=1 ");
}

}  // namespace
}  // namespace Bastrel
