/*
 * Plays small YAML clips on a two-node scene and checks what they move, then feeds the content
 * build faulty clips and templates and checks its complaints. The fixture holds the built content,
 * a stage that steps time, and a Root with a Lamp child that the clips address by name. A
 * ClipPlayer plays one clip directly, while an Animator switches clips on a trigger or when a
 * state ends. The source tests need no stage, since they read only the error list of the build.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/resources.h"
#include "engine/base/describe.h"
#include "tests/support/built_content.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

// Gives clips one field they can move, color, and one that the build refuses to animate, label.
// The count in changes tells whether a track really altered a field.
class AnimatedLamp final : public Component {
public:
    static void Describe(TypeBuilder<AnimatedLamp>& type);
    void OnFieldsChanged() override { ++changes; }

    Color color;
    std::string label;
    int changes = 0;
};

ENGINE_TYPE(AnimatedLamp, Component, color, label);

// The plus sign makes position.y an offset from where the node stood, so a root at y 2 ends at 12.
// Before its first key at 0.25 s the alpha track holds 1, and after 0.5 s it holds 0.5.
constexpr const char* kRise = R"(
nodes:
  .:
    +position.y: {0: 0, 1 Linear: 10}
    rotation: {0: 0, 1 Linear: [0, 720, 0]}
  Lamp:
    active: {0: true, 0.75: false}
    AnimatedLamp.color.a: {0.25: 1, 0.5: 0.5}
)";

class Clips : public testing::Test {
protected:
    Clips() {
        root.transform.SetLocalPosition({1, 2, 3});
        lamp.GetNode().SetActive(false);
        stage.Frames();
    }

    BuiltContent content{{{"rise.clip.yaml", kRise},
                          {"throb.clip.yaml", "{loop: true, nodes: {.: {scale: {0: 1, 1: 3}}}}"}}};
    // The stage opens the folder that content has built, and the nodes are created in the stage,
    // so these members must stay in this order.
    Stage stage{content.AssetDir()};
    Node& root = Node::Create("Root");
    AnimatedLamp& lamp = Node::Create("Lamp", &root).Add<AnimatedLamp>();
};

TEST_F(Clips, AnimateTransformsFlagsAndFieldsAndHoldTheEnd) {
    auto& player = root.Add<ClipPlayer>();
    player.clip = Resources::Load<AnimationClip>("rise");
    // The second round starts with the root held at y 12, yet expects 2 + 0.2 * 10 = 4 again: the
    // offset counts from where the node stood before the first play.
    for (int round = 0; round < 2; ++round) {
        player.Play();
        EXPECT_TRUE(lamp.IsRunning());
        // Play applies the clip's start at once, which in the second round takes alpha from 0.5
        // back to 1. Counting therefore begins after it.
        lamp.changes = 0;
        stage.Wait(0.2);
        EXPECT_EQ(lamp.changes, 0);
        EXPECT_LT(glm::distance(root.transform.LocalPosition(), Vec3(1, 4, 3)), 0.001f);
        EXPECT_NEAR(root.transform.LocalEuler().y, 144, 0.01f);

        // At 0.7 s the fade is over, but the lamp is not switched off until 0.75 s.
        stage.Wait(0.5);
        EXPECT_TRUE(lamp.IsRunning());
        EXPECT_EQ(lamp.color, kWhite.WithAlpha(0.5f));
        EXPECT_GT(lamp.changes, 0);

        stage.Wait(0.5);
        EXPECT_FALSE(player.IsPlaying() || lamp.IsRunning());
        EXPECT_EQ(root.transform.LocalPosition().y, 12);
    }
}

TEST_F(Clips, AnAnimatorFollowsTriggersAndPutsBackWhatAStateMoved) {
    root.SetActive(false);
    auto& animator = root.Add<Animator>();
    // The second state is filled by position: name, clip, trigger, next state. Rise thus starts on
    // "Play" and gives way to Normal when its clip ends.
    animator.states = {{.name = "Normal", .clip = Resources::Load<AnimationClip>("throb")},
                       {"Rise", Resources::Load<AnimationClip>("rise"), "Play", "Normal"}};
    // Raised while the root is inactive, the trigger must be kept until the animator runs.
    animator.Trigger("Play");
    root.SetActive(true);
    stage.Wait(0.5);
    EXPECT_NEAR(root.transform.LocalPosition().y, 7, 0.001f);

    // Rise ends at 1 s, so by 2.5 s the looping throb is 1.5 passes in, halfway from scale 1 to 3.
    // What Rise moved is back at y 2 and full alpha.
    stage.Wait(2);
    EXPECT_EQ(root.transform.LocalPosition().y, 2);
    EXPECT_EQ(lamp.color, kWhite);
    EXPECT_NEAR(root.transform.LocalScale().x, 2, 0.1f);

    animator.SetEnabled(false);
    stage.Wait(0.25);
    EXPECT_NEAR(root.transform.LocalScale().x, 2, 0.1f);
    // Disabling leaves the scale where it was; enabling starts the state afresh, at scale 1,
    // before a frame has passed.
    animator.SetEnabled(true);
    EXPECT_EQ(root.transform.LocalScale().x, 1);

    animator.Trigger("Jump");
    EXPECT_EQ(stage.log.Take("knows no 'Jump'"), 1);
}

TEST(ClipSources, AreRefusedWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Lantern.color: {0: 1}", "no such component"},
        {"AnimatedLamp.glow: {0: 1}", "no such field"},
        {"AnimatedLamp.label: {0: a}", "no flag, number"},
        {"position.w: {0: 1}", "no such part"},
        {"scale: {1: 1, 0.5: 2}", "no later than"},
        {"scale: {0 Wobbly: 1}", "OutBack"}};
    for (const auto& [track, complaint] : cases) {
        const BuiltContent content({{"bad.clip.yaml", "nodes:\n  .:\n    " + track}});
        EXPECT_THAT(content.result.errors,
                    testing::ElementsAre(testing::ContainsRegex("bad.clip.yaml:3.*" + complaint)));
    }
}

TEST(ClipSources, AreRefusedWhereATemplatePlaysThemOnWhatItLacks) {
    // In the second case the Lamp node exists but has no AnimatedLamp for the color track, which
    // is refused just as a missing node is.
    const std::pair<std::string, std::string> cases[] = {
        {"ClipPlayer: {clip: rise}", "'Lamp'"},
        {"{Animator: {states: [{name: A, clip: rise}]}, children: [{name: Lamp}]}", "'Lamp'"},
        {"Animator: {states: [{name: A, next: B}]}", "no state 'B'"}};
    for (const auto& [tree, complaint] : cases) {
        const BuiltContent content({{"rise.clip.yaml", kRise}, {"bad.template.yaml", tree}});
        EXPECT_THAT(
            content.result.errors,
            testing::ElementsAre(testing::ContainsRegex("bad.template.yaml.*" + complaint)));
    }
}

}  // namespace
}  // namespace engine
