// Timed sequences and repeating invocations: when waits end, what the time scale holds, and how
// switch-off and cancellation end them.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace s30::test {

using Calls = std::vector<std::string>;

// Its sequences are coroutines that log the frame number at each step, so a test can read off
// exactly when a wait ended. They use the component's members after each wait and so depend on it
// still being there.
class Sequencer : public Component {
public:
    Calls* log = nullptr;
    GameObject* switchOffInStep = nullptr;

    Sequence TimedSteps(double first, double second) {
        log->push_back("begin@" + std::to_string(engine().frameCount()));
        co_await WaitForSeconds{first};
        log->push_back("first@" + std::to_string(engine().frameCount()));
        if (switchOffInStep) {
            // When this is the sequence's own object, the sequence is cancelled while its body is
            // still running. The step must get as far as its next wait before it can be dropped.
            switchOffInStep->SetActive(false);
            log->push_back("still running after switch-off");
        }
        co_await WaitForSeconds{second};
        log->push_back("second@" + std::to_string(engine().frameCount()));
    }

    Sequence FrameSteps() {
        log->push_back("f0@" + std::to_string(engine().frameCount()));
        co_await NextFrame{};
        log->push_back("f1@" + std::to_string(engine().frameCount()));
        co_await NextFrame{};
        log->push_back("f2@" + std::to_string(engine().frameCount()));
    }
};

class SequenceTest : public ::testing::Test {
protected:
    // Declared before the engine, so it outlives the component that holds a pointer to it.
    Calls log;
    Engine engine;
    // Both are owned by the engine's scene and are set when the builder runs; they dangle once the
    // object has been destroyed.
    Sequencer* seq = nullptr;
    GameObject* object = nullptr;

    void SetUp() override {
        engine.RegisterScene(0, "A", [this](Scene& s) {
            object = &s.CreateRoot("S");
            seq = &object->AddComponent<Sequencer>();
            seq->log = &log;
        });
        engine.LoadSceneNow(0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Frame(1.0 / 60.0);
        }
    }
};

TEST_F(SequenceTest, ASequenceRunsAtOnceAndA12SecondWaitEndsOnFrame72) {
    // The body runs up to its first wait inside this call, hence frame 0. At 60 frames a second
    // 1.2 s is 72 frames, so 71 must not be enough, and the next 0.5 s adds 30 to reach 102.
    seq->StartSequence(seq->TimedSteps(1.2, 0.5));
    EXPECT_EQ(log, (Calls{"begin@0"}));
    Frames(71);
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_EQ(log, (Calls{"begin@0", "first@72"}));
    Frames(30);
    EXPECT_EQ(log.back(), "second@102");
}

TEST_F(SequenceTest, NextFrameWaitsEndOneFrameLater) {
    seq->StartSequence(seq->FrameSteps());
    // One frame more than the two waits need, to show that nothing follows the last step.
    Frames(3);
    EXPECT_EQ(log, (Calls{"f0@0", "f1@1", "f2@2"}));
}

TEST_F(SequenceTest, TimeScaleZeroHoldsTimedAndNextFrameWaits) {
    seq->StartSequence(seq->FrameSteps());
    seq->StartSequence(seq->TimedSteps(0.5, 0.5));
    engine.SetTimeScale(0.0f);
    // Frames are still counted at time scale 0, but no wait moves on, not even the one for the
    // next frame.
    Frames(100);
    EXPECT_EQ(log, (Calls{"f0@0", "begin@0"}));
    engine.SetTimeScale(1.0f);
    Frames(1);
    EXPECT_EQ(log, (Calls{"f0@0", "begin@0", "f1@101"}));
    // The timed wait has lost nothing and gained nothing: its 30 frames are 101 to 130, the first
    // of which has just been run.
    Frames(29);
    EXPECT_EQ(log.back(), "first@130");
}

TEST_F(SequenceTest, SwitchingTheObjectOffCancelsItsSequences) {
    seq->StartSequence(seq->TimedSteps(0.5, 0.5));
    Frames(10);
    object->SetActive(false);
    // Back on within the same frame, yet the sequence is not picked up again. The count of 0 shows
    // that it was dropped and not merely paused.
    object->SetActive(true);
    Frames(100);
    EXPECT_EQ(log, (Calls{"begin@0"}));
    EXPECT_EQ(engine.scheduler().SequenceCount(), 0u);
}

TEST_F(SequenceTest, ASequenceThatSwitchesItsOwnObjectOffFinishesItsStepAndNeverResumes) {
    seq->switchOffInStep = object;
    seq->StartSequence(seq->TimedSteps(0.5, 0.5));
    Frames(30);
    EXPECT_EQ(log, (Calls{"begin@0", "first@30", "still running after switch-off"}));
    // Switching the object on again must not revive the wait that the sequence reached after its
    // own switch-off.
    object->SetActive(true);
    Frames(100);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(SequenceTest, DestroyingTheObjectCancelsItsSequences) {
    seq->StartSequence(seq->TimedSteps(0.5, 0.5));
    // Takes effect at the end of the first frame, long before the wait of 0.5 s is over.
    engine.Destroy(*object);
    Frames(100);
    EXPECT_EQ(log, (Calls{"begin@0"}));
}

TEST_F(SequenceTest, SequencesResumeInTheOrderTheyBeganWaiting) {
    // The second wait of 10 s is far longer than the 30 frames run here, so this sequence adds
    // just one more entry, at frame 30.
    seq->StartSequence(seq->TimedSteps(0.5, 10));
    seq->StartSequence(seq->FrameSteps());
    Frames(30);
    // Both were due on frame 1 and 30 respectively; at frame 30 only the timed one was.
    EXPECT_EQ(log, (Calls{"begin@0", "f0@0", "f1@1", "f2@2", "first@30"}));
}

// Notes the frame of each call, which shows the cadence as well as the number of calls.
class Ticker : public Component {
public:
    std::vector<uint64_t> ticks;
    void Tick() { ticks.push_back(engine().frameCount()); }
};

TEST_F(SequenceTest, InvocationsKeepTheirCadenceSurviveSwitchOffAndEndOnCancel) {
    Ticker& t = object->AddComponent<Ticker>();
    t.InvokeRepeating("Tick", 1.0, 1.0, [&t] { t.Tick(); });
    Frames(300);
    // Unlike a sequence, a repeating invocation goes on while its object is off. The 600 frames
    // make 10 s and so give ten calls, at frames 60, 120 and on to 600.
    object->SetActive(false);
    Frames(300);
    ASSERT_EQ(t.ticks.size(), 10u);
    for (std::size_t i = 0; i < t.ticks.size(); ++i) {
        EXPECT_EQ(t.ticks[i], 60u * (i + 1)) << "tick " << i;
    }
    t.CancelInvoke("Tick");
    Frames(120);
    EXPECT_EQ(t.ticks.size(), 10u);
    EXPECT_FALSE(t.IsInvoking("Tick"));
}

TEST_F(SequenceTest, AnInvocationWithNoFirstDelayRunsInsideTheSchedulingCall) {
    Ticker& t = object->AddComponent<Ticker>();
    t.InvokeRepeating("Tick", 0.0, 0.1, [&t] { t.Tick(); });
    // With a first delay of 0 the call is made before InvokeRepeating returns, still at frame 0.
    // The next is due 0.1 s later, which is frame 6.
    EXPECT_EQ(t.ticks, (std::vector<uint64_t>{0}));
    Frames(6);
    EXPECT_EQ(t.ticks, (std::vector<uint64_t>{0, 6}));
}

TEST_F(SequenceTest, AnInvocationFiresAtMostOncePerFrameAndKeepsCadenceAfterALongFrame) {
    Ticker& t = object->AddComponent<Ticker>();
    t.InvokeRepeating("Tick", 0.1, 0.1, [&t] { t.Tick(); });
    engine.Frame(0.3); // three periods in one frame: one call
    EXPECT_EQ(t.ticks.size(), 1u);
    // Far shorter than the period of 0.1 s, so the second call can only be one still owed from the
    // long frame, where calls fell due at 0.1, 0.2 and 0.3 s.
    engine.Frame(0.01);
    EXPECT_EQ(t.ticks.size(), 2u); // still behind: catches up one call a frame
}

// The frame order: an invocation's write is seen by an Update of the same frame.
class ClockText : public Component {
public:
    std::string text = "0:01";
};
class ClockReader : public Component {
public:
    ClockText* clock = nullptr;
    std::vector<std::string> seen;
    void Update() override { seen.push_back(clock->text); }
};

TEST_F(SequenceTest, AnInvocationsWriteIsSeenByAnUpdateOfTheSameFrame) {
    ClockText& clock = object->AddComponent<ClockText>();
    ClockReader& reader = object->AddComponent<ClockReader>();
    // Has to be set before the first frame, as Update reads through it unchecked.
    reader.clock = &clock;
    clock.InvokeRepeating("UpdateTime", 1.0, 1.0, [&clock] { clock.text = "0:00"; });
    // The invocation falls due at 1.0 s, in frame 60. That frame's Update fills seen[59] and must
    // already read the new text, while seen[58] from the frame before holds the old one.
    Frames(60);
    ASSERT_EQ(reader.seen.size(), 60u);
    EXPECT_EQ(reader.seen[58], "0:01");
    EXPECT_EQ(reader.seen[59], "0:00");
}

TEST(RandomStreamTest, StreamsAreRepeatableForASeedAndIndependentPerSystem) {
    Engine a;
    Engine b;
    a.Seed(5);
    b.Seed(5);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(a.Random(RandomSystem::Uniforms).Range(0, 5), b.Random(RandomSystem::Uniforms).Range(0, 5));
    }
    // Draws on one system leave another's sequence alone.
    Engine c;
    c.Seed(5);
    // By now b has drawn from two other systems and c from none, yet their Lights draws have to
    // agree. A single generator shared by the systems would have drifted apart.
    b.Random(RandomSystem::AI).Range(0, 100);
    for (int i = 0; i < 20; ++i) {
        const int v = c.Random(RandomSystem::Lights).Range(0, 1000);
        EXPECT_EQ(v, b.Random(RandomSystem::Lights).Range(0, 1000));
        EXPECT_GE(v, 0);
        // The upper bound of Range is exclusive for whole numbers: 0 may come up, 1000 may not.
        EXPECT_LT(v, 1000);
    }
}

TEST(PerlinNoiseTest, StaysInTheUnitRangeAndIsContinuous) {
    float previous = PerlinNoise(0.0f, 0.3f);
    for (int i = 1; i < 5000; ++i) {
        const float x = float(i) * 0.01f;
        const float v = PerlinNoise(x, 0.3f);
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        // Neighbouring samples are 0.01 apart in x, so a jump of 0.1 or more would mean a break in
        // the curve.
        EXPECT_LT(std::abs(v - previous), 0.1f);
        previous = v;
    }
    // Comparing the call with itself is not idle: NaN equals nothing, itself included, so this
    // fails if huge coordinates turn into NaN.
    EXPECT_FLOAT_EQ(PerlinNoise(1e30f, -1e30f), PerlinNoise(1e30f, -1e30f));
    // A NaN coordinate gives the middle of the range instead of spreading to the caller.
    EXPECT_EQ(PerlinNoise(std::nanf(""), 1.0f), 0.5f);
}

} // namespace s30::test
