/*
 * Runs particle systems for measured stretches of stage time, then checks how many particles live
 * and where they were born. The expected numbers follow from rate, delay and elapsed time, not
 * from the number of frames.
 */
#include "engine/render/renderers/particle_system.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/frame_composer.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

TEST(Particles, AreBornAtTheirRateAndOutliveAStopButNotAClear) {
    for (const int frameRate : {20, 120}) {
        Stage stage("", frameRate);
        auto& smoke = Node::Create("Smoke").Add<ParticleSystem>();
        auto& below = Node::Create("Below", &smoke.GetNode()).Add<ParticleSystem>();
        smoke.rate = below.rate = 50;
        stage.Wait(3);
        EXPECT_NEAR(smoke.ParticleCount(), 50, 1);
        // Stopping or clearing the parent reaches the system on the child node too.
        smoke.Stop();
        stage.Wait(0.5);
        EXPECT_FALSE(below.IsPlaying());
        // Fifty alive at 50 a second means a life of one second, so half a second after the stop
        // the younger 25 remain.
        EXPECT_NEAR(below.ParticleCount(), 25, 1);
        smoke.Clear();
        EXPECT_EQ(below.ParticleCount(), 0);
    }
}

TEST(Particles, ABurstComesOnceAfterItsDelayAndAgainWhenSwitchedBackOn) {
    Stage stage("");
    auto& burst = Node::Create("Burst").Add<ParticleSystem>();
    burst.looping = false;
    burst.burst = 12;
    burst.delay = 0.5f;
    burst.duration = 0.1f;
    for (int round = 0; round < 2; ++round) {
        burst.GetNode().SetActive(false);
        burst.GetNode().SetActive(true);
        // 0.4 is short of the delay of 0.5; the next wait ends at 1.0, past the burst's end at
        // 0.6.
        stage.Wait(0.4);
        EXPECT_EQ(burst.ParticleCount(), 0);
        stage.Wait(0.6);
        EXPECT_EQ(burst.ParticleCount(), 12);
        EXPECT_FALSE(burst.IsPlaying());
    }
}

TEST(Particles, LeftBehindByAFastNodeLieEvenlyAlongItsPath) {
    Stage stage("", 10);
    auto& camera = Node::Create("Camera").Add<Camera>();
    camera.orthographic = true;
    // Camera and smoke share z = 0, which a near plane in front of the camera would cut away.
    camera.nearClip = -1;
    auto& smoke = Node::Create("Smoke").Add<ParticleSystem>();
    smoke.rate = 40;
    smoke.leftBehind = true;
    for (int frame = 0; frame < 5; ++frame) {
        smoke.GetTransform().SetPosition({0, frame, 0});
        stage.Frames();
    }
    FrameComposer composer;
    const std::vector<FrameVertex>& corners = composer.Compose().vertices;
    // Each particle has four corners; comparing the same corner of two neighbours cancels the
    // particle's own size.
    const auto heightOf = [&](int i) { return corners.at(i * 4).clip.y * camera.orthographicSize; };
    // At 40 a second and 10 frames a second, four are born while the node moves by 1, hence steps
    // of 0.25.
    for (int i = 6; i < smoke.ParticleCount(); ++i)
        EXPECT_NEAR(heightOf(i) - heightOf(i - 1), 0.25f, 1e-3f) << i;
    EXPECT_GE(smoke.ParticleCount(), 16);
}

}  // namespace
}  // namespace engine
