/*
 * Checks the order in which attached entities hear of being attached, detached and hidden, and
 * that pooled, hidden or failed ones leave nothing loaded. A Cone appends its id and the
 * callback's name to one shared string, which the tests compare as a whole. Tests that write ids
 * as plain numbers rely on a new stage counting them from 0 in the order of the shows. Loading
 * takes time, so ShowCones waits before the entities are fetched.
 */
#include "engine/base/describe.h"
#include "engine/base/statics.h"
#include "framework/presentation/entity/entity_mod.h"
#include "tests/support/resource_stage.h"

namespace Bastrel {
namespace {

std::string& calls = engine::GameStatic<std::string>();

struct Cone final : Entity {
    void Note(const char* call) const { calls += std::to_string(Id) + "." + call + " "; }
    void OnHide(const std::any&) override { Note("hide"); }
    void OnAttached(Entity&, const std::any&) override { Note("attached"); }
    void OnAttachTo(Entity&, const std::any&) override { Note("attachTo"); }
    void OnDetached(Entity&, const std::any&) override { Note("detached"); }
    void OnDetachFrom(Entity&, const std::any&) override {
        Note("detachFrom");
        // The wish is emptied before it is acted on, so a later detaching does not attach the
        // entity once more.
        if (const auto target = std::exchange(clingsTo, {})) Mod::Entity->AttachEntity(Id, *target);
    }
    void OnTick(float, float) override {
        // The entity is hidden from within its own tick and the flag is written afterwards, so the
        // instance has to outlive its hiding.
        if (hidesOnTick) Mod::Entity->HideLoadedEntities();
        hidesOnTick = false;
    }

    bool hidesOnTick = false;
    std::optional<int> clingsTo;
};
ENGINE_TYPE(Cone, Entity);

class Entities : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(stage.Check());
        entities.AddEntityGroup(&group, "Props");
    }
    void ShowCones(int count) {
        for (int i = 0; i < count; ++i) entities.ShowEntity("cone", "Props");
        stage.Wait(0.2);
    }

    BuiltContent content{{{"manifest.yaml", "[{match: '*', bundle: all}]"},
                          {"cone.template.yaml", "Cone: {}"},
                          {"bare.template.yaml", "name: bare"}}};
    ResourceStage stage{content.AssetDir()};
    EntityMod& entities = stage.modules.Add<EntityMod>();
    EntityGroup& group = engine::Node::Create("Group").Add<EntityGroup>();
};

TEST_F(Entities, ChildrenHideFirstAndACycleIsRefused) {
    ShowCones(3);
    entities.AttachEntity(1, 0);
    entities.AttachEntity(2, entities.GetEntity(1));
    // 0 carries 1 and 1 carries 2, so hanging 0 on 2 would close a ring; the next line is a ring
    // of one. Both are only logged, and no callback runs.
    entities.AttachEntity(0, 2);
    entities.AttachEntity(0, 0);
    EXPECT_EQ(stage.log.Take("to itself or its descendant"), 2);
    EXPECT_EQ(std::exchange(calls, {}), "0.attached 1.attachTo 1.attached 2.attachTo ");

    entities.HideEntity(0);
    EXPECT_EQ(calls, "1.detached 2.detachFrom 2.hide 0.detached 1.detachFrom 1.hide 0.hide ");
    EXPECT_EQ(entities.EntityCount(), 0);
}

TEST_F(Entities, OneThatAttachesItselfWhileItIsHiddenIsNobodysChild) {
    ShowCones(3);
    entities.AttachEntity(1, 0);
    dynamic_cast<Cone&>(*entities.GetEntity(1)).clingsTo = 2;
    // Hiding 1 detaches it from 0, and its OnDetachFrom then asks for 2 as a parent while the
    // hiding is still under way.
    entities.HideEntity(1);
    ASSERT_TRUE(entities.GetChildEntities(2).empty());
    entities.HideLoadedEntities();
    EXPECT_EQ(entities.EntityCount(), 0);
}

TEST_F(Entities, HiddenInstancesAreShownAgainUntilThePoolsUnload) {
    ShowCones(2);
    auto& first = dynamic_cast<Cone&>(*entities.GetEntity(0));
    first.hidesOnTick = true;
    stage.Frames(2);
    // No wait is needed: the instance comes from the pool at once, and the name matches in any
    // case.
    EXPECT_EQ(entities.GetEntity(entities.ShowEntity("CONE", "Props")), &first);

    entities.HideLoadedEntities();
    stage.Frames();
    Mod::ObjectPool->Unload();
    stage.Frames();
    EXPECT_EQ(group.GetNode().ChildCount(), 0);
    EXPECT_EQ(stage.Uses(), "");
}

TEST_F(Entities, AShowThatComesToNothingLeavesNothingBehind) {
    const Heard<EntityMod::ShowFailureEventArgs> failures;
    const int bare = entities.ShowEntity("bare", "Props");
    entities.HideEntity(entities.ShowEntity("cone", "Props"));
    stage.Wait(0.2);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].EntityId, bare);
    EXPECT_EQ(stage.log.Take("Entity is invalid."), 1);
    // Neither count can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(entities.EntityCount() + group.GetNode().ChildCount(), 0);
    EXPECT_EQ(stage.Uses(), "");
}

}  // namespace
}  // namespace Bastrel
