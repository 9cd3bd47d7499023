// The effect pools under a long fight: they never hold more than their budget, the oldest entry
// gives way to the newest, entries die on time, and what is alive reaches the scene view.
#include "platform/render/scene/Effects.h"

#include "platform/engine/Engine.h"
#include "platform/render/SceneView.h"
#include "platform/render/scene/CameraComponent.h"
#include "platform/render/scene/SceneViewBuilder.h"

#include <gtest/gtest.h>

namespace s30 {
namespace {

class EffectsTest : public testing::Test {
protected:
    // The pools are provided and added to the engine before the scene loads, so they are in place
    // from the first frame. The scene holds one object, a camera, for the views that the tests
    // build.
    EffectsTest() {
        engine.Provide<Effects>(&effects);
        engine.AddSubsystem(&effects);
        engine.RegisterScene(
            0, "Yard", [](Scene& scene) { scene.CreateRoot("Camera").AddComponent<CameraComponent>(); });
        engine.LoadSceneNow(0);
    }
    // Members are destroyed in reverse order, so effects goes before engine. It is taken out of
    // the engine here, while both still exist, or the engine would be left holding a pointer to a
    // dead subsystem.
    ~EffectsTest() override {
        engine.Shutdown();
        engine.RemoveSubsystem(&effects);
    }
    void Frame() { engine.Frame(1.0 / 60.0); }

    Engine engine;
    // Declared after engine because its constructor takes a reference to it. The budget is kept
    // small so that a few calls fill a pool; the first number, 16, is the decal limit.
    Effects effects{engine, Effects::Budget{16, 64, 4, 4}};
};

// Runs 3000 frames, 50 seconds of game time, adding effects faster than the small pools can hold
// them. An explosion comes every 120 frames, 25 in all.
TEST_F(EffectsTest, ALongFightNeverOutgrowsThePools) {
    const Effects::Budget budget = effects.budget();
    SceneView view;
    for (int frame = 0; frame < 3000; ++frame) {
        const float x = float(frame % 40);
        effects.Impact({x, 1.0f, 10.0f}, {0.0f, 0.0f, -1.0f}, ImpactStyle(frame % 6));
        effects.BodyHit({x, 1.6f, 8.0f}, {0.0f, 0.0f, 1.0f}, frame % 5 == 0);
        effects.Tracer({0.0f, 1.6f, 0.0f}, {x, 1.0f, 10.0f});
        effects.Casing({0.2f, 1.4f, 0.5f}, {2.0f, 1.8f, 0.0f});
        effects.MuzzleFlash({0.2f, 1.4f, 1.0f}, {0.0f, 0.0f, 1.0f}, 0.3f, {}, frame % 2 == 0);
        if (frame % 120 == 0) {
            effects.Explosion({x, 0.3f, 6.0f}, 6.0f, 0.2f, {}, {x, 0.0f, 6.0f}, {0.0f, 1.0f, 0.0f});
        }
        Frame();
        const Effects::Counts live = effects.Live();
        // ASSERT rather than EXPECT stops at the first frame over budget instead of repeating the
        // failure for the rest of the run.
        ASSERT_LE(live.decals, budget.decals);
        ASSERT_LE(live.particles, budget.particles);
        ASSERT_LE(live.tracers, budget.tracers);
        ASSERT_LE(live.flashes, budget.flashes);
        ASSERT_TRUE(BuildSceneView(engine, 16.0f / 9.0f, view));
        // Two quads at most per flash (the flash and its tongue or fireball).
        ASSERT_LE(view.effects.size() + view.handEffects.size(),
                  budget.decals + budget.particles + budget.tracers + 2 * budget.flashes);
    }
    // Reaching the limit exactly shows that the fight did fill the decal pool, so the upper bounds
    // above were put to the test. The container sizes are checked as well as the live count, since
    // storage could grow while the count stays low.
    EXPECT_EQ(effects.Live().decals, budget.decals);
    EXPECT_EQ(effects.decals().size(), budget.decals);
    EXPECT_EQ(effects.particles().size(), budget.particles);
}

TEST_F(EffectsTest, TheOldestHoleGivesWayToTheNewest) {
    // Makes 17 holes for 16 places, each with its number as x. The hole at x = 0 must go, leaving
    // 1 to 16.
    for (int i = 0; i <= 16; ++i) {
        effects.Impact({float(i), 1.0f, 10.0f}, {0.0f, 0.0f, -1.0f}, ImpactStyle::Concrete);
    }
    // Both starting values lie outside the 0 to 16 used for x, so the first decal looked at
    // replaces them.
    float lowest = 100.0f;
    float highest = -1.0f;
    for (const Effects::Decal& d : effects.decals()) {
        lowest = std::min(lowest, d.centre.x);
        highest = std::max(highest, d.centre.x);
    }
    EXPECT_FLOAT_EQ(lowest, 1.0f);
    EXPECT_FLOAT_EQ(highest, 16.0f);
}

TEST_F(EffectsTest, FlashesLastOneOrTwoFramesAndHolesFadeAway) {
    effects.MuzzleFlash({0.0f, 1.5f, 1.0f}, {0.0f, 0.0f, 1.0f}, 0.3f, {}, false);
    effects.Impact({0.0f, 1.0f, 10.0f}, {0.0f, 0.0f, -1.0f}, ImpactStyle::Metal);
    EXPECT_EQ(effects.Live().flashes, 1u);
    SceneView view;
    ASSERT_TRUE(BuildSceneView(engine, 1.0f, view));
    EXPECT_EQ(view.pointLights.size(), 1u) << "a showing flash lights the scene";
    // Two frames are enough to end the flash, while the particles of the impact, made at the same
    // moment, must still be alive.
    Frame();
    Frame();
    EXPECT_EQ(effects.Live().flashes, 0u);
    EXPECT_GT(effects.Live().particles, 0u);
    // Another 1800 frames, or 30 seconds, must outlast both the particles and the hole.
    for (int i = 0; i < 60 * 30; ++i) {
        Frame();
    }
    const Effects::Counts gone = effects.Live();
    EXPECT_EQ(gone.decals, 0u);
    EXPECT_EQ(gone.particles, 0u);
    // The same view object held a point light earlier, so the empty lists also show that building
    // a view drops what the last build left in it.
    ASSERT_TRUE(BuildSceneView(engine, 1.0f, view));
    EXPECT_TRUE(view.effects.empty());
    EXPECT_TRUE(view.pointLights.empty());
}

} // namespace
} // namespace s30
