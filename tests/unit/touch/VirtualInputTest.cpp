// The joystick kit: the floating stick and its dead zone, two thumbs at once, the touchpad's
// movement published once a frame, touches over widgets, buttons and axis overrides.
#include <gtest/gtest.h>

#include "platform/touch/VirtualInput.h"

namespace s30::test {

namespace {

// The first point lands on the stick's side of the canvas and the second on the touchpad's, and
// neither falls inside the widget area some tests set up.
constexpr float kStickX = 200.0f;
constexpr float kStickY = 500.0f;
constexpr float kPadX = 1000.0f;
constexpr float kPadY = 300.0f;

} // namespace

// Drives a fresh VirtualInput per test. Touch events go in first, BeginFrame publishes them, and
// the axes are read afterwards.
class VirtualInputTest : public ::testing::Test {
protected:
    VirtualInput input;

    // Pairs the two axes with y up, whereas touches are given with y down. Pushing the thumb down
    // the screen therefore gives a negative y.
    glm::vec2 Stick() const {
        return {input.GetAxis(VirtualInput::kJoystickHorizontal),
                input.GetAxis(VirtualInput::kJoystickVertical)};
    }
    glm::vec2 Pad() const {
        return {input.GetAxis(VirtualInput::kTouchpadHorizontal),
                input.GetAxis(VirtualInput::kTouchpadVertical)};
    }
};

// For 20.9 px the result is (20.9 - 11) / (110 - 11) = 0.1, and for 60.5 px it is 49.5 / 99 = 0.5.
// The diagonal 77.782 has length 110, so the magnitude is 1 and each axis reads 0.7071. Longer
// offsets stay at 1.
TEST_F(VirtualInputTest, TheFloatingStickReadsTheThumbsOffsetBeyondItsDeadZone) {
    // Radius 110, dead zone 0.1 (11 px): the magnitude goes from 0 at 11 px to 1 at 110 px.
    const struct {
        glm::vec2 offset; // canvas pixels, y down
        glm::vec2 axes;   // y up
    } cases[] = {
        {{0, 0}, {0, 0}},
        {{10, 0}, {0, 0}},
        {{0, -11}, {0, 0}},
        {{11 + 9.9f, 0}, {0.1f, 0}},
        {{0, -(11 + 49.5f)}, {0, 0.5f}},
        {{-110, 0}, {-1, 0}},
        {{0, 110}, {0, -1}},
        {{300, 0}, {1, 0}},
        {{0, -500}, {0, 1}},
        {{77.782f, 77.782f}, {0.7071f, -0.7071f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << "," << c.offset.y);
        input.Touch(1, TouchPhase::Down, kStickX, kStickY);
        input.Touch(1, TouchPhase::Move, kStickX + c.offset.x, kStickY + c.offset.y);
        input.BeginFrame();
        EXPECT_NEAR(Stick().x, c.axes.x, 1e-3f);
        EXPECT_NEAR(Stick().y, c.axes.y, 1e-3f);
        // Lifting ends the touch, so the next case starts with a new Down at the stick's origin,
        // and the axes must be back at exactly zero.
        input.Touch(1, TouchPhase::Up, kStickX + c.offset.x, kStickY + c.offset.y);
        input.BeginFrame();
        EXPECT_EQ(Stick(), glm::vec2(0.0f));
    }
}

TEST_F(VirtualInputTest, TheStickAppearsWhereTheThumbLandsWithItsKnobKeptWithinTheRadius) {
    EXPECT_FALSE(input.stickShown());
    input.Touch(3, TouchPhase::Down, 150, 400);
    // The thumb goes 300 px to the right but the knob stops at the radius, at 150 + 110 = 260. No
    // BeginFrame is needed here: the stick's picture follows the touches directly.
    input.Touch(3, TouchPhase::Move, 150 + 300, 400);
    EXPECT_TRUE(input.stickShown());
    EXPECT_EQ(input.stickBase(), glm::vec2(150, 400));
    EXPECT_NEAR(input.stickKnob().x, 150 + 110, 1e-3f);
    input.Touch(3, TouchPhase::Up, 450, 400);
    EXPECT_FALSE(input.stickShown());
}

TEST_F(VirtualInputTest, TwoThumbsDriveTheStickAndThePadAtOnce) {
    input.Touch(10, TouchPhase::Down, kStickX, kStickY);
    input.Touch(20, TouchPhase::Down, kPadX, kPadY);
    input.Touch(10, TouchPhase::Move, kStickX + 110, kStickY);
    // Eight pixels down the canvas read as -8 on the pad, since its axis points up.
    input.Touch(20, TouchPhase::Move, kPadX - 5, kPadY + 8);
    input.BeginFrame();
    EXPECT_NEAR(Stick().x, 1.0f, 1e-4f);
    EXPECT_EQ(Pad(), glm::vec2(-5, -8));
    // Lifting one leaves the other as it was.
    input.Touch(20, TouchPhase::Up, kPadX - 5, kPadY + 8);
    // The pad reports movement and falls to zero when there is none. The stick reports a position,
    // so it keeps its value without any new event.
    input.BeginFrame();
    EXPECT_NEAR(Stick().x, 1.0f, 1e-4f);
    EXPECT_EQ(Pad(), glm::vec2(0.0f));
}

TEST_F(VirtualInputTest, ASecondFingerOnTheSameSideIsNotTaken) {
    input.Touch(1, TouchPhase::Down, kStickX, kStickY);
    // This finger lands on the stick's side while finger 1 holds the stick. Its Down must not move
    // the base and its Move must not turn the axes.
    input.Touch(2, TouchPhase::Down, kStickX + 50, kStickY);
    input.Touch(2, TouchPhase::Move, kStickX + 200, kStickY);
    input.BeginFrame();
    EXPECT_EQ(Stick(), glm::vec2(0.0f));
    EXPECT_EQ(input.stickBase(), glm::vec2(kStickX, kStickY));
}

TEST_F(VirtualInputTest, TouchpadMovementIsPublishedOncePerFrame) {
    input.Touch(5, TouchPhase::Down, kPadX, kPadY);
    input.Touch(5, TouchPhase::Move, kPadX + 4, kPadY);
    // Moves carry absolute positions, and the steps between them add up until the frame begins: 4
    // and then 6 more make 10, and 3 px upward read as +3.
    input.Touch(5, TouchPhase::Move, kPadX + 10, kPadY - 3);
    EXPECT_EQ(Pad(), glm::vec2(0.0f));
    input.BeginFrame();
    EXPECT_EQ(Pad(), glm::vec2(10, 3));
    // Reading does not use the movement up, so several readers in one frame see the same value.
    EXPECT_EQ(Pad(), glm::vec2(10, 3));
    input.BeginFrame();
    EXPECT_EQ(Pad(), glm::vec2(0.0f));
    // Counted from the last position, not from where the finger landed: 12 - 10 = 2.
    input.Touch(5, TouchPhase::Move, kPadX + 12, kPadY - 3);
    input.BeginFrame();
    EXPECT_EQ(Pad(), glm::vec2(2, 0));
}

TEST_F(VirtualInputTest, TheLastMovementBeforeLiftingStillCounts) {
    input.Touch(5, TouchPhase::Down, kPadX, kPadY);
    // The Up event comes with a new position and no Move before it, so its 6 px have to be added
    // before the finger is let go.
    input.Touch(5, TouchPhase::Up, kPadX + 6, kPadY);
    input.BeginFrame();
    EXPECT_EQ(Pad(), glm::vec2(6, 0));
}

TEST_F(VirtualInputTest, ATouchThatStartsOverAWidgetIsIgnoredUntilItLifts) {
    input.SetWidgetTest([](float x, float y) { return x > 1100 && y > 500; });
    input.Touch(7, TouchPhase::Down, 1150, 600);
    // The finger leaves the widget's area here, yet it stays ignored, because the decision was
    // made where it landed.
    input.Touch(7, TouchPhase::Move, 900, 300);
    input.BeginFrame();
    EXPECT_EQ(Pad(), glm::vec2(0.0f));
    // The pad is still free for another finger.
    input.Touch(8, TouchPhase::Down, kPadX, kPadY);
    input.Touch(8, TouchPhase::Move, kPadX + 1, kPadY);
    input.BeginFrame();
    EXPECT_EQ(Pad(), glm::vec2(1, 0));
}

TEST_F(VirtualInputTest, AFingerOnALookedThroughWidgetAlsoTurnsTheView) {
    input.SetWidgetTest([](float x, float y) { return x > 1100 && y > 500; });
    // Both tests accept the same area. The first alone would keep the finger from the pad; the
    // second lets it through while it is still over a widget.
    input.SetLookThroughTest([](float x, float y) { return x > 1100 && y > 500; });
    input.Touch(7, TouchPhase::Down, 1150, 600);
    input.Touch(7, TouchPhase::Move, 1140, 590);
    input.BeginFrame();
    EXPECT_EQ(Pad(), glm::vec2(-10, 10)) << "y up";
    input.Touch(7, TouchPhase::Up, 1140, 590);
    input.BeginFrame();
    EXPECT_EQ(Pad(), glm::vec2(0.0f));
}

TEST_F(VirtualInputTest, TheSidesFollowTheCanvasWidth) {
    input.SetCanvasSize({1600, 720});
    // On a canvas 1600 wide, 700 lies left of the middle at 800, whereas at 1280 it would lie
    // right of 640. The move then ends at 810, past the middle, and the finger still belongs to
    // the stick.
    input.Touch(1, TouchPhase::Down, 700, kStickY);
    input.Touch(1, TouchPhase::Move, 700 + 110, kStickY);
    input.BeginFrame();
    EXPECT_NEAR(Stick().x, 1.0f, 1e-4f);
    EXPECT_EQ(Pad(), glm::vec2(0.0f));
}

TEST_F(VirtualInputTest, AButtonTappedBetweenTwoFramesReadsPressedInTheNext) {
    const std::string name(VirtualInput::kToggleCamera);
    // Press and release both arrive before the frame begins. The press has to be remembered for
    // one frame, or a quick tap would be lost.
    input.SetButton(name, true);
    input.SetButton(name, false);
    input.BeginFrame();
    EXPECT_TRUE(input.GetButtonDown(name));
    EXPECT_TRUE(input.GetButton(name));
    input.BeginFrame();
    EXPECT_FALSE(input.GetButtonDown(name));
    EXPECT_FALSE(input.GetButton(name));
}

TEST_F(VirtualInputTest, AHeldButtonIsDownInItsFirstFrameOnly) {
    const std::string name(VirtualInput::kToggleCamera);
    input.SetButton(name, true);
    // GetButtonDown marks the frame of the press, GetButton the whole time it is held.
    const bool expectedDown[] = {true, false, false};
    for (bool down : expectedDown) {
        input.BeginFrame();
        EXPECT_EQ(input.GetButtonDown(name), down);
        EXPECT_TRUE(input.GetButton(name));
    }
    // An unknown name is refused through the return value.
    EXPECT_FALSE(input.SetButton("No Such Button", true));
}

TEST_F(VirtualInputTest, AnAxisOverrideHoldsEveryFrameUntilCleared) {
    EXPECT_TRUE(input.SetAxisOverride("JSVer", 0.75f));
    input.Touch(1, TouchPhase::Down, kStickX, kStickY);
    // The stick is pushed fully down meanwhile, which alone would read -1, so a steady 0.75 shows
    // that the override wins over a live touch.
    input.Touch(1, TouchPhase::Move, kStickX, kStickY + 110);
    for (int frame = 0; frame < 3; ++frame) {
        input.BeginFrame();
        EXPECT_EQ(input.GetAxis("JSVer"), 0.75f);
    }
    input.ClearAxisOverride("JSVer");
    // The thumb is still down, so the axis goes back to the stick's value with no new touch event.
    input.BeginFrame();
    EXPECT_NEAR(input.GetAxis("JSVer"), -1.0f, 1e-4f);
    EXPECT_FALSE(input.SetAxisOverride("Nope", 1.0f));
    // NaN is refused even for an axis that exists.
    EXPECT_FALSE(input.SetAxisOverride("JSHor", std::nanf("")));
}

} // namespace s30::test
