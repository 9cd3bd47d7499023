/*
 * Builds small scenes in a real engine, turns them into a SceneView and inspects the result. Each
 * test registers a scene, loads it and then calls BuildSceneView, in that order. The fixture's
 * single view is passed to successive builds, so values left over from an earlier scene would show
 * up.
 */
#include "platform/render/scene/SceneViewBuilder.h"

#include "platform/engine/Engine.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SceneView.h"
#include "platform/render/scene/BlobShadow.h"
#include "platform/render/scene/CameraComponent.h"
#include "platform/render/scene/MeshLibrary.h"
#include "platform/render/scene/SceneEnvironment.h"

#include <gtest/gtest.h>

namespace s30 {
namespace {

class SceneViewBuilderTest : public testing::Test {
protected:
    // The library takes the renderer and the engine is given a pointer to the library, so the
    // members must stay declared in this order: renderer, library, engine. Destruction runs in
    // reverse and the engine goes before what it points to.
    SceneViewBuilderTest() : library(renderer) { engine.Provide<MeshLibrary>(&library); }

    NullRenderer renderer;
    MeshLibrary library;
    Engine engine;
    SceneView view;
};

TEST_F(SceneViewBuilderTest, ABlobShadowLiesFlatUnderItsObjectWhateverItsTilt) {
    engine.RegisterScene(0, "Shadows", [](Scene& scene) {
        scene.CreateRoot("Camera").AddComponent<CameraComponent>();
        GameObject& soldier = scene.CreateRoot("Soldier");
        soldier.transform.localPosition = {3.0f, 0.5f, 7.0f};
        // The tilt is on all three axes, so a shadow that took over any of the object's rotation
        // would fail the flatness check below.
        soldier.transform.localEulerAngles = {40.0f, 30.0f, 10.0f}; // falling over
        auto& shadow = soldier.AddComponent<BlobShadow>();
        shadow.radius = 0.5f;
        shadow.lift = 0.02f;
        GameObject& hidden = scene.CreateRoot("Hidden");
        hidden.AddComponent<BlobShadow>();
        hidden.SetActive(false);
        // Zero darkness is the second way to be left out, next to the inactive object above.
        scene.CreateRoot("Faint").AddComponent<BlobShadow>().darkness = 0.0f;
    });
    engine.LoadSceneNow(0);
    ASSERT_TRUE(BuildSceneView(engine, 16.0f / 9.0f, view));

    ASSERT_EQ(view.items.size(), 1u) << "only the active shadow with some darkness is drawn";
    const DrawItem& disc = view.items[0];
    EXPECT_EQ(disc.mesh, library.Get("SoftDisc"));
    // Column 3 of the model matrix is the translation: the soldier's height 0.5 plus the lift 0.02
    // gives 0.52.
    const glm::vec3 at(disc.model[3]);
    EXPECT_NEAR(glm::distance(at, glm::vec3(3.0f, 0.52f, 7.0f)), 0.0f, 1e-5f);
    EXPECT_EQ(glm::vec3(disc.model[1]), glm::vec3(0.0f, 1.0f, 0.0f)) << "the disc lies flat";
    // Column 0 carries the scale along x, so a radius of 0.5 gives a length of 1.0.
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(disc.model[0])), 1.0f) << "the unit disc spans twice the radius";
    EXPECT_EQ(glm::vec3(disc.material.colour), glm::vec3(0.0f));
    EXPECT_LT(disc.material.colour.a, 1.0f) << "a shadow is blended over the ground";
    EXPECT_TRUE(disc.material.unlit);
}

TEST_F(SceneViewBuilderTest, ASceneWithoutAnEnvironmentDoesNotKeepTheLastOnes) {
    engine.RegisterScene(0, "Outdoors", [](Scene& scene) {
        scene.CreateRoot("Camera").AddComponent<CameraComponent>();
        auto& environment = scene.CreateRoot("Environment").AddComponent<SceneEnvironment>();
        // These values differ from the defaults checked further down, so the second build cannot
        // pass by coincidence.
        environment.fog = {true, {0.8f, 0.7f, 0.6f}, 20.0f, 90.0f};
        environment.sky.zenith = {0.1f, 0.2f, 0.9f};
        environment.groundOcclusion.enabled = true;
        environment.sun.intensity = 2.0f;
    });
    engine.RegisterScene(1, "Bare",
                         [](Scene& scene) { scene.CreateRoot("Camera").AddComponent<CameraComponent>(); });

    engine.LoadSceneNow(0);
    ASSERT_TRUE(BuildSceneView(engine, 1.0f, view));
    EXPECT_TRUE(view.fog.enabled);
    EXPECT_EQ(view.fog.colour, glm::vec3(0.8f, 0.7f, 0.6f));
    EXPECT_TRUE(view.sky.enabled) << "an environment has a sky unless it turns it off";
    EXPECT_EQ(view.sky.zenith, glm::vec3(0.1f, 0.2f, 0.9f));
    EXPECT_TRUE(view.groundOcclusion.enabled);
    EXPECT_FLOAT_EQ(view.sun.intensity, 2.0f);

    // The same view is filled again on purpose: the bare scene has no environment to overwrite the
    // fog, sky and sun, so the builder itself has to reset them.
    engine.LoadSceneNow(1);
    ASSERT_TRUE(BuildSceneView(engine, 1.0f, view));
    const SceneView defaults;
    EXPECT_FALSE(view.fog.enabled);
    EXPECT_FALSE(view.sky.enabled);
    EXPECT_FALSE(view.groundOcclusion.enabled);
    EXPECT_FLOAT_EQ(view.sun.intensity, defaults.sun.intensity);
    EXPECT_EQ(view.clearColour, defaults.clearColour);

    // Without a camera nothing 3D is drawn, so not even the sky.
    engine.RegisterScene(2, "NoCamera", [](Scene& scene) {
        scene.CreateRoot("Environment").AddComponent<SceneEnvironment>();
    });
    engine.LoadSceneNow(2);
    EXPECT_FALSE(BuildSceneView(engine, 1.0f, view));
    EXPECT_FALSE(view.sky.enabled);
}

} // namespace
} // namespace s30
