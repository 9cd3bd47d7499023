// Flickering lights: the intensity stays within its range and follows smooth noise at the light's
// own offset, lights flicker independently, an empty range holds steady, and a paused game holds
// the light still.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/scene/LightComponent.h"
#include "player/Lightflicker.h"

namespace s30::test {

namespace {

// Builds a row of lamps, each with a light and a flicker over the same range, and steps them at 60
// frames a second. Load fills the list of lights, which the tests read after each frame to compare
// intensities with the range, the noise formula or an earlier value. The engine's clock drives the
// flicker, so time passes for the lights only through Frame, and stopping the time scale stops
// them.
class LightScene {
public:
    Engine engine;
    std::vector<LightComponent*> lights;

    void Load(int count, float minIntensity, float maxIntensity) {
        engine.RegisterScene(0, "Lights", [=, this](Scene& s) {
            for (int i = 0; i < count; ++i) {
                GameObject& o = s.CreateRoot("Lamp" + std::to_string(i + 1));
                // The light goes on first: AddLightFlicker adds nothing to an object without one.
                lights.push_back(&o.AddComponent<LightComponent>());
                AddLightFlicker(o, minIntensity, maxIntensity);
            }
        });
        engine.LoadSceneNow(0);
    }
    void Frame() { engine.Frame(1.0 / 60.0); }
};

} // namespace

TEST(LightflickerTest, IntensityStaysWithinTheRange) {
    struct Case {
        const char* what;
        float min, max;
    };
    const Case cases[] = {{"the default range", 0.5f, 2.5f}, {"an empty range holds steady", 1.2f, 1.2f}};
    for (const Case& c : cases) {
        LightScene scene;
        scene.Load(2, c.min, c.max);
        // Starts low above high, so the first sample replaces both.
        float low = 1e9f;
        float high = -1e9f;
        // 600 frames are 10 seconds, time enough for the noise to spread the intensity over more
        // than the 0.2 required below.
        for (int i = 0; i < 600; ++i) {
            scene.Frame();
            for (const LightComponent* light : scene.lights) {
                low = std::min(low, light->intensity);
                high = std::max(high, light->intensity);
            }
        }
        EXPECT_GE(low, c.min) << c.what;
        EXPECT_LE(high, c.max) << c.what;
        if (c.min == c.max) {
            // With min equal to max the noise is multiplied by zero, so the result must be exactly
            // constant, not just close.
            EXPECT_EQ(low, high) << c.what;
        } else {
            EXPECT_GT(high - low, 0.2f) << c.what << ": it flickers";
        }
    }
}

TEST(LightflickerTest, EachLightFollowsTheNoiseAtItsOwnOffset) {
    LightScene scene;
    scene.Load(2, 0.5f, 2.5f);
    // One frame before the offsets are read, so the components have been started.
    scene.Frame();
    const GameObject& first = scene.lights[0]->gameObject();
    const GameObject& second = scene.lights[1]->gameObject();
    const float a = first.GetComponent<Lightflicker>()->offset();
    const float b = second.GetComponent<Lightflicker>()->offset();
    EXPECT_NE(a, b) << "offsets are drawn per light";
    for (float offset : {a, b}) {
        EXPECT_GE(offset, 0.0f);
        EXPECT_LE(offset, Lightflicker::kMaxOffset);
    }
    for (int i = 0; i < 90; ++i) {
        scene.Frame();
        // Read after the frame, so it is the same time the lights used for their update.
        const float t = float(scene.engine.time());
        // The formula is min + (max - min) * noise, with the noise clamped to 0..1: a noise of
        // 0.25 gives 1.0, and a value of 1.05 gives 2.5 where it would give 2.6 unclamped.
        EXPECT_FLOAT_EQ(scene.lights[0]->intensity, 0.5f + 2.0f * std::clamp(PerlinNoise(a, t), 0.0f, 1.0f));
        EXPECT_FLOAT_EQ(scene.lights[1]->intensity, 0.5f + 2.0f * std::clamp(PerlinNoise(b, t), 0.0f, 1.0f));
    }
}

TEST(LightflickerTest, APausedGameHoldsTheLightStill) {
    LightScene scene;
    scene.Load(1, 0.5f, 2.5f);
    scene.engine.Frame(1.0 / 60.0);
    scene.engine.Frame(0.37);
    // Taken after running frames, so it is an intensity the flicker has computed.
    const float held = scene.lights[0]->intensity;
    scene.engine.SetTimeScale(0.0f);
    for (int i = 0; i < 60; ++i) {
        scene.Frame();
        // Compared exactly: with a time scale of 0 the clock stands still, so the same offset and
        // time must give the same noise in every frame.
        EXPECT_EQ(scene.lights[0]->intensity, held);
    }
}

TEST(LightflickerTest, OnlyObjectsWithALightFlicker) {
    Engine engine;
    // Made directly and never loaded, since adding the component is all that is tested.
    Scene scene(engine, 0, "Bare");
    GameObject& bare = scene.CreateRoot("Bare");
    EXPECT_EQ(AddLightFlicker(bare), nullptr);
    // Besides returning null, the call must not leave a flicker behind on the object.
    EXPECT_EQ(bare.GetComponent<Lightflicker>(), nullptr);
}

} // namespace s30::test
