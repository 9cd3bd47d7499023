// Scenes built in stages: one stage a frame behind the scene being left, which runs on until the
// switch, or every stage at once when staged loads are off; a new request abandons a build, whose
// objects never wake.
#include <gtest/gtest.h>

#include "RecordingComponent.h"
#include "platform/engine/Engine.h"

namespace s30::test {

namespace {

using Calls = std::vector<std::string>;

// Three stages: "First" made in the first, "Second" in the second, nothing in the third.
Sequence ThreeStages(Scene* scene, Calls* calls) {
    calls->push_back("stage 1");
    scene->CreateRoot("First").AddComponent<RecordingComponent>(*calls).recordUpdates = false;
    co_await NextFrame{};
    calls->push_back("stage 2");
    scene->CreateRoot("Second").AddComponent<RecordingComponent>(*calls).recordUpdates = false;
    co_await NextFrame{};
    calls->push_back("stage 3");
}

} // namespace

class StagedLoadTest : public ::testing::Test {
protected:
    Calls calls; // declared first: the engine records into it while it is destroyed
    Engine engine;

    void SetUp() override {
        engine.RegisterScene(
            0, "Old", [this](Scene& s) { s.CreateRoot("Old").AddComponent<RecordingComponent>(calls); });
        engine.RegisterScene(1, "Staged", [this](Scene* s) { return ThreeStages(s, &calls); });
        engine.RegisterScene(2, "Plain", [](Scene& s) { s.CreateRoot("Plain"); });
        engine.LoadSceneNow(0);
        Frame();
        calls.clear();
    }
    void Frame() { engine.Frame(1.0 / 60.0); }
};

TEST_F(StagedLoadTest, AStageAFrameFromTheFrameAfterTheRequestWhileTheSceneBeingLeftRunsOn) {
    engine.SetStagedLoads(true);
    engine.LoadScene(1);
    const std::vector<Calls> frames = {
        {"Old.Update"},
        {"Old.Update", "stage 1"},
        {"Old.Update", "stage 2"},
        {"Old.Update", "stage 3", "Old.OnDisable", "Old.OnDestroy", "First.Awake", "First.OnEnable",
         "Second.Awake", "Second.OnEnable"},
    };
    for (std::size_t f = 0; f < frames.size(); ++f) {
        Frame();
        EXPECT_EQ(calls, frames[f]) << "frame " << f + 1;
        const bool last = f + 1 == frames.size();
        EXPECT_EQ(engine.buildIndex(), last ? 1 : 0) << "frame " << f + 1;
        EXPECT_EQ(engine.sceneBuildInProgress(), !last) << "frame " << f + 1;
        calls.clear();
    }
}

TEST_F(StagedLoadTest, WithStagedLoadsOffEveryStageRunsInTheRequestFrame) {
    engine.LoadScene(1);
    Frame();
    EXPECT_EQ(calls, (Calls{"Old.Update", "Old.OnDisable", "Old.OnDestroy", "stage 1", "stage 2", "stage 3",
                            "First.Awake", "First.OnEnable", "Second.Awake", "Second.OnEnable"}));
    EXPECT_EQ(engine.buildIndex(), 1);
    EXPECT_FALSE(engine.sceneBuildInProgress());
}

TEST_F(StagedLoadTest, ALoadRequestedDuringABuildAbandonsItsObjectsUnwoken) {
    engine.SetStagedLoads(true);
    for (const bool now : {false, true}) {
        SCOPED_TRACE(now ? "LoadSceneNow" : "LoadScene");
        engine.LoadSceneNow(0);
        engine.LoadScene(1);
        Frame();
        Frame(); // the first stage made "First"
        calls.clear();
        if (now) {
            engine.LoadSceneNow(2);
        } else {
            engine.LoadScene(2);
            Frame();
        }
        EXPECT_EQ(engine.buildIndex(), 2);
        EXPECT_FALSE(engine.sceneBuildInProgress());
        for (const std::string& call : calls) {
            EXPECT_EQ(call.find("First"), std::string::npos) << call;
        }
        Frame();
        EXPECT_EQ(engine.buildIndex(), 2) << "the abandoned build came back";
    }
}

} // namespace s30::test
