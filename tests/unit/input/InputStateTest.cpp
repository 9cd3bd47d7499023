// Keys, named axes and buttons, touches and the end of a frame.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"

namespace s30::test {

// Feeds raw key, mouse, pad and touch events to an InputState and reads them back as keys, named
// axes and buttons. Events collect until the frame ends: presses, releases and mouse motion are
// then cleared, while held keys and triggers stay. Some tests call EndFrame themselves on a bare
// InputState. Others add it to an Engine, whose Frame ends the input's frame, and must remove it
// again before it goes out of scope.
TEST(InputStateTest, AKeyPressedAndReleasedWithinOneFrameReadsPressedForThatFrameOnly) {
    InputState input;
    input.SetKey("escape", true);
    // Both events arrive before anything reads the state. The press is remembered apart from the
    // held state, otherwise a tap shorter than a frame would be lost.
    input.SetKey("escape", false);
    EXPECT_TRUE(input.GetKeyDown("escape"));
    EXPECT_TRUE(input.GetButtonDown("Cancel"));
    EXPECT_FALSE(input.GetKey("escape"));
    EXPECT_TRUE(input.GetKeyUp("escape"));
    input.EndFrame();
    EXPECT_FALSE(input.GetKeyDown("escape"));
    EXPECT_FALSE(input.GetKeyUp("escape"));
}

TEST(InputStateTest, AHeldKeyStaysHeldAcrossFramesAndRepeatsDoNotPressAgain) {
    Engine engine;
    InputState input;
    engine.AddSubsystem(&input);
    input.SetKey("w", true);
    engine.Frame(1.0 / 60.0);
    // A held key can be reported as pressed again by keyboard repeat; since it is already down,
    // this must not count as a new press.
    input.SetKey("w", true);
    EXPECT_TRUE(input.GetKey("w"));
    EXPECT_FALSE(input.GetKeyDown("w"));
    // The input is declared after the engine and so destroyed first; removing it keeps the engine
    // from holding a pointer to a dead object.
    engine.RemoveSubsystem(&input);
}

// What draws the frame reads its key presses (the window's F3 and F12): they end after rendering.
TEST(InputStateTest, AKeyPressedInAFrameStillReadsPressedWhenTheFrameIsRendered) {
    class KeyReader : public EngineSubsystem {
    public:
        explicit KeyReader(const InputState& input) : EngineSubsystem(FrameSlot::Render), input(input) {}
        // Notes one reading per rendered frame, so the test can see in which frame the press was
        // visible.
        void Render() override { seen.push_back(input.GetKeyDown("f12")); }
        const InputState& input;
        std::vector<bool> seen;
    };
    Engine engine;
    InputState input;
    KeyReader reader(input);
    engine.AddSubsystem(&reader);
    engine.AddSubsystem(&input);
    input.SetKey("f12", true);
    input.SetKey("f12", false);
    engine.Frame(1.0 / 60.0);
    engine.Frame(1.0 / 60.0);
    // The first frame renders before the press is cleared, even though the key was already
    // released; the second finds it gone.
    EXPECT_EQ(reader.seen, (std::vector<bool>{true, false}));
    engine.RemoveSubsystem(&input);
    engine.RemoveSubsystem(&reader);
}

TEST(InputStateTest, NamedAxesSumTheirSourcesWithinOneUnit) {
    struct Case {
        const char* what;
        std::vector<const char*> keys;
        float stick;
        float joystick;
        float horizontal;
    };
    // The sources are added, then limited to -1 to 1: "a" and "d" give -1 + 1 = 0, and "d" with a
    // joystick at 0.7 gives 1.7, which is cut to 1.
    const std::vector<Case> cases = {
        {"nothing", {}, 0.0f, 0.0f, 0.0f},
        {"d", {"d"}, 0.0f, 0.0f, 1.0f},
        {"a and d cancel", {"a", "d"}, 0.0f, 0.0f, 0.0f},
        {"stick", {}, -0.4f, 0.0f, -0.4f},
        {"key and joystick clamp", {"d"}, 0.0f, 0.7f, 1.0f},
        {"joystick kit axis", {}, 0.0f, -0.25f, -0.25f},
    };
    for (const Case& c : cases) {
        InputState input(Platform::Phone);
        input.padTuning.deadZone = 0.0f; // the stick's own shaping is StickShapeTest's
        for (const char* k : c.keys) {
            input.SetKey(k, true);
        }
        input.SetGamepadAxis("leftx", c.stick);
        input.SetVirtualAxis("JSHor", c.joystick);
        EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), c.horizontal) << c.what;
    }
}

TEST(InputStateTest, MouseMotionLooksAndLastsOneFrame) {
    InputState input;
    input.MoveMouse({10, 10}, {20, -10});
    input.MoveMouse({12, 10}, {5, 0});
    // The second argument is the movement, and movements within a frame add up before scaling by
    // 0.1: (20 + 5) * 0.1 = 2.5. The vertical part also changes sign, because screen coordinates
    // grow downwards: -10 becomes 1.
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 2.5f);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), 1.0f) << "moving up looks up";
    input.EndFrame();
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 0.0f);
}

TEST(InputStateTest, TriggersPressButtonsOnceWhenTheyCrossTheThreshold) {
    InputState input;
    // A trigger reports a position, not a press, so the press and release must be worked out from
    // the value crossing a threshold between 0.1 and 0.9.
    input.SetGamepadAxis("righttrigger", 0.9f);
    EXPECT_TRUE(input.GetButton("Fire1"));
    EXPECT_TRUE(input.GetButtonDown("Fire1"));
    input.EndFrame();
    // Holding the trigger sends no further event, so the button must stay down across the frame
    // end without being pressed anew.
    EXPECT_TRUE(input.GetButton("Fire1"));
    EXPECT_FALSE(input.GetButtonDown("Fire1"));
    input.SetGamepadAxis("righttrigger", 0.1f);
    EXPECT_TRUE(input.GetButtonUp("Fire1"));
}

TEST(InputStateTest, ALiftedFingerStaysListedUntilTheFrameEnds) {
    InputState input(Platform::Phone);
    input.TouchDown(5, {100, 200});
    input.TouchMove(5, {150, 210});
    input.TouchUp(5, {160, 220});
    ASSERT_EQ(input.touches().count(5), 1u);
    const Touch& t = input.touches().at(5);
    EXPECT_EQ(t.downPosition, glm::vec2(100, 200));
    // The lift brings its own position, which replaces the last move, while downPosition keeps the
    // start so that a drag can be measured.
    EXPECT_EQ(t.position, glm::vec2(160, 220));
    // A finger that lands and lifts in one frame carries both marks, so a quick tap is still seen
    // by whoever reads the touches that frame.
    EXPECT_TRUE(t.began);
    EXPECT_TRUE(t.ended);
    input.EndFrame();
    EXPECT_TRUE(input.touches().empty());
}

TEST(InputStateTest, ReleasingEverythingLetsGoOfHeldKeysAndFingers) {
    InputState input;
    input.SetKey("left shift", true);
    input.TouchDown(1, {0, 0});
    input.ReleaseAll();
    EXPECT_FALSE(input.GetButton("Sprint"));
    // Letting go counts as an ordinary release, so code waiting for the button to come up is still
    // told.
    EXPECT_TRUE(input.GetButtonUp("Sprint"));
    input.EndFrame();
    EXPECT_TRUE(input.touches().empty());
}

TEST(InputStateTest, UnknownNamesReadNothing) {
    InputState input;
    input.SetKey("hyper", true);
    // An unknown key name is dropped when it is set, so reading the same name back finds nothing.
    EXPECT_FALSE(input.GetKey("hyper"));
    EXPECT_FLOAT_EQ(input.GetAxis("Nope"), 0.0f);
    EXPECT_FALSE(input.GetButton("Nope"));
    EXPECT_FALSE(input.HasBinding("Nope"));
    EXPECT_TRUE(input.HasBinding("Jump"));
}

} // namespace s30::test
