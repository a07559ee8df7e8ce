/*
 * Takes the small helpers of the race through their life on a stage: effects, particles, pooled
 * copies, a camera's material and scene loads. Much of their work falls due in later frames, so
 * time passes between a call and its check. A Ref turns false once its object is gone.
 */
#include "game/race/resource_mgr.h"
#include "game/race/utilities/camera_fog.h"
#include "game/race/utilities/effect_base.h"
#include "game/race/utilities/play_effect.h"
#include "game/race/utilities/prefab_pool.h"
#include "game/race/utilities/scene_mgr.h"
#include "tests/support/stage.h"

using namespace engine;

namespace {

constexpr const char* kSmoke = "TX_TuoWei_1";

TEST(PlayEffect, GoesAndCallsBackOnceWhenItsTimeIsUp) {
    Stage stage;
    int calls = 0;
    const auto play = [&](float seconds) -> Ref<Game::PlayEffect> {
        return Game::PlayEffect::PlayGameEffect(kSmoke, {}, kRight, nullptr, seconds,
                                                [&] { ++calls; });
    };
    // Zero seconds means no end: after 1.9 + 3 = 4.9 seconds the lasting effect still stands, and
    // the single call comes from the timed one.
    const auto timed = play(2), lasting = play(0);
    EXPECT_NEAR(timed->GetTransform().Forward().x, 1, 0.001);
    stage.Wait(1.9);
    EXPECT_TRUE(timed);
    stage.Wait(3);
    EXPECT_FALSE(timed);
    EXPECT_TRUE(lasting);
    EXPECT_EQ(calls, 1);
}

TEST(EffectBase, StopsAndRestartsItsParticles) {
    Stage stage;
    const EffectBase effect(*ResourceMgr::LoadEffect(kSmoke));
    const auto& smoke = effect.EffectObject()->Require<ParticleSystem>();
    stage.Wait(0.2);
    effect.Disable();
    stage.Wait(0.2);
    EXPECT_EQ(smoke.ParticleCount(), 0);
    effect.Active();
    stage.Wait(0.2);
    EXPECT_GT(smoke.ParticleCount(), 0);
}

TEST(PrefabPool, HandsOutWhatWasRecycled) {
    Stage stage;
    auto& pool = Node::Create("Pool").Add<PoolHelper>();
    const Ref<Camera> prefab = Node::Create("Prefab").Add<Camera>();
    const Ref<Camera> copy = pool.Spawn(*prefab);
    // A delayed recycle keeps the copy out of the pool until its second is over, so the count is
    // still 0 below.
    pool.Recycle(prefab, *copy, 1);
    EXPECT_EQ(pool.Count(prefab), 0);
    stage.Wait(1.1);
    EXPECT_EQ(&pool.Spawn(*prefab, kUp), copy);
    EXPECT_EQ(copy->GetTransform().Position(), kUp);
    pool.Recycle(prefab, *copy);
    // Takes the prefab along with its copies; both are gone a frame later.
    pool.RecycleAll(prefab);
    stage.Frames();
    EXPECT_FALSE(copy || prefab);
}

TEST(CameraFog, GivesItsCameraAMaterialOfItsOwn) {
    Stage stage;
    Node& node = Node::Create("Camera");
    const auto& camera = node.Add<Camera>();
    // The distance is set after Add has returned, so the material has to take it up later than
    // that.
    node.Add<CameraFog>().distance = 40;
    stage.Frames();
    node.Require<CameraFog>().ChangeColor(kBlack);
    EXPECT_EQ(camera.screenMaterial->numbers.at("_ChangeDis"), 40);
    EXPECT_EQ(camera.screenMaterial->colors.at("_Color"), kBlack);
}

TEST(SceneMgr, CallsBackOnlyForASceneThatLoaded) {
    Stage stage;
    // Loading replaces the scene, and the manager has to outlive it to call back.
    Node::Create("Scenes").Add<SceneMgr>().GetNode().KeepAcrossScenes();
    int loaded = 0;
    for (const char* name : {"Nowhere", "Gallery"})
        SceneMgr::Inst->LoadSceneAsync(name, [&] { ++loaded; });
    stage.Frames(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(SceneMgr::CurAcitveSceneName(), "Gallery");
    EXPECT_EQ(stage.log.Take("Nowhere"), 1);
}

}  // namespace
