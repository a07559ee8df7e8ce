/*
 * Checks eases, curves and tweens, from the bare functions up to values driven by a running stage.
 * Eases and curves are sampled directly. Tweens belong to a node and advance with the stage's
 * frames, so their tests create a Stage first, start the tween, and then wait.
 */
#include "engine/animation/tween.h"

#include <gtest/gtest.h>

#include "engine/animation/curve.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

TEST(Ease, EveryOneRunsFromStartToEndWithoutAJump) {
    for (const auto& [name, number] : TypeOf<Ease>().enumerators) {
        const auto ease = static_cast<Ease>(number);
        // Neighbouring samples lie 0.001 apart and may differ by 0.02, which allows steep eases
        // but no jump. Hold is left out because it does jump.
        for (int i = 0; i < 1000 && ease != Ease::Hold; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.02f) << name;
    }
}

TEST(Curve, PassesThroughItsKeysAtTheirSlopes) {
    // A key is time, value, arriving slope, leaving slope. Leaving 10 at slope 2 gives 0.02 after
    // 0.01 s; arriving at 12 with slope -1 means 1.01 shortly before it. Ahead of the first key
    // the curve keeps that key's value.
    const Curve curve{{{10, 0, 0, 2}, {12, 1, -1, 0}}};
    EXPECT_EQ(curve.At(0), 0);
    EXPECT_EQ(curve.At(12), 1);
    EXPECT_NEAR(curve.At(10.01f), 0.02f, 0.001f);
    EXPECT_NEAR(curve.At(11.99f), 1.01f, 0.001f);
}

TEST(Tween, ArrivesExactlyThenCompletesAndMayChain) {
    Stage stage;
    Node& node = Node::Create("Owner");
    // A tween goes on although its owner is inactive.
    node.SetActive(false);
    float value = 0;
    float valueAtEnd = 0;
    const Tween tween =
        Tween::Between(node, 0.1f, 0.7f, 1, [&](float now) { value = now; }).OnComplete([&] {
            valueAtEnd = value;
            Tween::Scale(node, Vec3(3), 1).WithEase(Ease::Linear);
        });
    stage.Wait(0.5);
    // The default ease has covered three quarters of the way at half time: 0.1 + 0.6 * 0.75 =
    // 0.55.
    EXPECT_NEAR(value, 0.1f + 0.6f * 0.75f, 0.011f);
    ASSERT_TRUE(stage.WaitUntil([&] { return !tween.IsRunning(); }));
    // The completion call comes after the last value, which is exactly the end and not a near
    // miss. The scale tween it starts is then halfway from 1 to 3 after 0.5 s.
    EXPECT_EQ(valueAtEnd, 0.7f);
    stage.Wait(0.5);
    EXPECT_NEAR(node.transform.LocalScale().x, 2, 0.001f);
}

TEST(Tween, MakesNoCallOnceKilledOrOrphanedOrFaulty) {
    Stage stage;
    Node& kept = Node::Create("Kept");
    Node& doomed = Node::Create("Doomed");
    int calls = 0;
    const auto count = [&](auto...) { ++calls; };

    Tween::Between(kept, 0, 1, 0, count).OnComplete(count).Kill();
    Tween::Between(doomed, 0, 1, 0, count).OnComplete(count);
    doomed.Destroy();
    // Declared ahead of its tween so that the callback can refer to it. Killing itself during its
    // value call must still suppress the completion.
    Tween self;
    self = Tween::Between(kept, 0, 1, 0, [&](int) { self.Kill(); }).OnComplete(count);
    // It lasts longer than the three frames below, so a single log entry shows that the tween is
    // dropped after its first throw.
    Tween::Between(kept, 0, 1, 1, [](int) { throw std::runtime_error("Broken"); });
    stage.Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(stage.log.Take("Broken"), 1);
}

TEST(Tween, APunchSwellsAndComesBack) {
    Stage stage;
    Node& node = Node::Create("Icon");
    Tween::PunchScale(node, Vec3(0.2f), 0.2f);
    stage.Wait(0.1);
    // The punch is added to the scale and peaks at half its length, 1 + 0.2; at the end the old
    // scale is back exactly.
    EXPECT_NEAR(node.transform.LocalScale().x, 1.2f, 0.01f);
    stage.Wait(0.2);
    EXPECT_EQ(node.transform.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace engine
