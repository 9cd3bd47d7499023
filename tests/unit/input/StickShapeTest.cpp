// The thumbsticks: a radial dead zone that stretches the rest of the travel back to full, a response
// curve, the look stick as a rate in degrees per second, and which device counts as the one in use.
#include <gtest/gtest.h>

#include "platform/input/InputState.h"
#include "platform/input/StickShape.h"

namespace s30::test {

// RadialDeadZone works on the length of the stick vector, not on each axis, and rescales what lies
// outside the zone by (length - 0.15) / 0.85. For {0.12, 0.12} the length is 0.1697, so the result
// has length 0.0232, or 0.0164 on each axis. For 0.575 along x it is 0.425 / 0.85 = 0.5. The
// corner's length of 1.414 is limited to 1, giving 0.7071 per axis.
TEST(StickShapeTest, TheDeadZoneIsRoundAndTheTravelOutsideItIsStretchedToFull) {
    struct Case {
        const char* what;
        glm::vec2 raw;
        glm::vec2 shaped;
    };
    const Case cases[] = {
        {"rest wobble", {0.1f, -0.05f}, {0.0f, 0.0f}},
        {"a diagonal past the zone though neither axis is", {0.12f, 0.12f}, {0.0164f, 0.0164f}},
        {"halfway out along x", {0.575f, 0.0f}, {0.5f, 0.0f}},
        {"the rim", {0.0f, -1.0f}, {0.0f, -1.0f}},
        {"a corner beyond the rim stays within one", {1.0f, 1.0f}, {0.7071f, 0.7071f}},
    };
    for (const Case& c : cases) {
        const glm::vec2 v = RadialDeadZone(c.raw, 0.15f);
        EXPECT_NEAR(v.x, c.shaped.x, 1e-3f) << c.what;
        EXPECT_NEAR(v.y, c.shaped.y, 1e-3f) << c.what;
    }
}

// The curve raises the length to the exponent and leaves the angle alone: {0.3, 0.4} has length
// 0.5, and 0.5 squared is 0.25, while x / y stays 0.75. An exponent of 1 changes nothing, and full
// deflection stays full. A zero vector has no direction to keep, so it must come back as exactly
// zero.
TEST(StickShapeTest, TheCurveBendsSmallDeflectionsAndKeepsTheDirection) {
    const glm::vec2 half = ResponseCurve({0.3f, 0.4f}, 2.0f);
    EXPECT_NEAR(glm::length(half), 0.25f, 1e-5f);
    EXPECT_NEAR(half.x / half.y, 0.75f, 1e-5f);
    EXPECT_NEAR(ResponseCurve({1.0f, 0.0f}, 3.0f).x, 1.0f, 1e-6f);
    EXPECT_NEAR(ResponseCurve({0.5f, 0.0f}, 1.0f).x, 0.5f, 1e-6f);
    EXPECT_EQ(ResponseCurve({0.0f, 0.0f}, 2.0f), glm::vec2(0.0f));
}

TEST(StickShapeTest, TheLookStickIsARateInDegreesPerSecond) {
    InputState input;
    input.padTuning.lookDegreesPerSecond = 150.0f;
    input.SetGamepadAxis("rightx", 1.0f);
    input.SetGamepadAxis("righty", 0.0f);
    EXPECT_FLOAT_EQ(input.PadLookRate().x, 150.0f);
    // The x axis goes back to rest first, so the checks below depend on y alone; the dead zone is
    // measured over both axes together.
    input.SetGamepadAxis("rightx", 0.0f);
    input.SetGamepadAxis("righty", -1.0f);
    EXPECT_FLOAT_EQ(input.PadLookRate().y, 150.0f) << "pushed up looks up";
    input.SetGamepadAxis("righty", 0.1f);
    EXPECT_EQ(input.PadLookRate(), glm::vec2(0.0f)) << "inside the dead zone";
}

// Each case gets a fresh InputState, since the last device persists from one call to the next. The
// released button and the untouched cases pin the platform's starting device.
TEST(StickShapeTest, TheDeviceInUseIsTheLastOneAPlayerTouched) {
    struct Case {
        const char* what;
        Platform platform;
        std::function<void(InputState&)> act;
        InputDevice expected;
    };
    const Case cases[] = {
        {"a desktop starts on the keyboard", Platform::Desktop, [](InputState&) {}, InputDevice::Keyboard},
        {"a phone starts on touch", Platform::Phone, [](InputState&) {}, InputDevice::Touch},
        {"a pad button", Platform::Phone, [](InputState& i) { i.SetGamepadButton("a", true); },
         InputDevice::Gamepad},
        {"a released pad button is no use", Platform::Phone,
         [](InputState& i) { i.SetGamepadButton("a", false); }, InputDevice::Touch},
        {"a stick pushed well out", Platform::Phone, [](InputState& i) { i.SetGamepadAxis("lefty", -0.6f); },
         InputDevice::Gamepad},
        {"a key", Platform::Phone, [](InputState& i) { i.SetKey("w", true); }, InputDevice::Keyboard},
        {"the mouse moved", Platform::Desktop,
         [](InputState& i) {
             i.MoveMouse({5, 5}, {3, 0});
         },
         InputDevice::Mouse},
        {"the mouse on a phone is a finger", Platform::Phone,
         [](InputState& i) {
             // The pad is pressed first because a phone already starts on touch; only then does
             // the result show that mouse movement leaves the device in use unchanged.
             i.SetGamepadButton("a", true);
             i.MoveMouse({5, 5}, {3, 0});
         },
         InputDevice::Gamepad},
        {"a finger after a pad", Platform::Desktop,
         [](InputState& i) {
             i.SetGamepadButton("start", true);
             i.TouchDown(1, {10, 10});
         },
         InputDevice::Touch},
    };
    for (const Case& c : cases) {
        InputState input(c.platform);
        c.act(input);
        EXPECT_EQ(input.lastDevice(), c.expected) << c.what;
    }
}

TEST(StickShapeTest, ReplacedBindingsAreWhatNamedButtonsReadAndTheFirstPressIsReported) {
    InputState input;
    EXPECT_TRUE((input.SetKey("space", true), input.GetButton("Jump")));
    // Released so that the press after rebinding is a new one.
    input.SetKey("space", false);
    input.SetBindings({InputBinding{"Jump", InputSource::Key, "f"},
                       InputBinding{"Jump", InputSource::GamepadAxis, "righttrigger"}});
    input.SetKey("space", true);
    EXPECT_FALSE(input.GetButton("Jump"));
    input.SetKey("f", true);
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    // Space is held too and was set earlier, yet "f" is the answer, so callers must not read this
    // as the order of the presses.
    EXPECT_EQ(input.FirstPressed(InputSource::Key), "f");
    EXPECT_EQ(input.FirstPressed(InputSource::GamepadButton), "");
    input.SetGamepadAxis("righttrigger", 0.8f);
    // A trigger is an axis, but pushed to 0.8 it is reported under the GamepadButton source.
    EXPECT_EQ(input.FirstPressed(InputSource::GamepadButton), "righttrigger");
    // The key "f" stays held, but after the frame ends it no longer counts as newly pressed.
    input.EndFrame();
    EXPECT_EQ(input.FirstPressed(InputSource::Key), "");
}

TEST(StickShapeTest, RumbleRequestsReachTheHandlerClamped) {
    InputState input;
    float strength = -1.0f;
    float seconds = -1.0f;
    // With no handler set, the request must pass harmlessly and still be counted, which the total
    // of 2 below relies on.
    input.Rumble(0.5f, 0.1f);
    input.rumbleHandler = [&](float s, float t) {
        strength = s;
        seconds = t;
    };
    input.Rumble(3.0f, 0.2f);
    EXPECT_FLOAT_EQ(strength, 1.0f);
    EXPECT_FLOAT_EQ(seconds, 0.2f);
    EXPECT_EQ(input.rumbleRequests(), 2);
}

} // namespace s30::test
