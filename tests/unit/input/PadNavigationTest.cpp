// A pad driving a screen: where the focus starts, how the D-pad and the stick move it, A pressing,
// a panel opened over another taking the focus, a focus held by a waiting screen, sliders, and the
// mark shown only while a pad is used.
#include "platform/input/PadNavigation.h"
#include "../ui/UiTestScene.h"
#include "platform/input/InputState.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace s30::test {

// Drives PadNavigation through a real engine and UI: pad events go into the InputState, a frame
// runs, and the test reads the UI's focus and the recorded button calls. The fixture lays out a
// small grid of buttons with one marked as the starting focus. Input and navigation are engine
// subsystems, added in SetUp and removed in TearDown. The focus is set only once the pad has been
// used, so tests begin with a pad tap or set the focus directly.
class PadNavigationTest : public UiTestScene {
protected:
    InputState input;
    // Takes the input declared above it, so the order of these two members matters.
    PadNavigation navigation{engine, input, ui};
    Button* play = nullptr;

    // A 3 x 2 grid: Top1 Top2 Top3 over Low1 Low2 Low3; Top2 is the screen's first focus.
    void SetUp() override {
        engine.AddSubsystem(&input);
        engine.AddSubsystem(&navigation);
        Load([&](GameObject& c) {
            for (int row = 0; row < 2; ++row) {
                for (int col = 0; col < 3; ++col) {
                    const std::string name = std::string(row == 0 ? "Top" : "Low") + std::to_string(col + 1);
                    // Columns start at x 100, 400 and 700 and rows at y 100 and 300, so each
                    // button has a clear neighbour straight across and straight down.
                    AddButton(c, name,
                              {100.0f + 300.0f * float(col), 100.0f + 200.0f * float(row), 200, 100});
                }
            }
            play = c.FindDescendant("Top2")->GetComponent<Button>();
            play->firstFocus = true;
        });
    }
    void TearDown() override {
        // Both subsystems are members of this class and are destroyed before the base's engine, so
        // they have to be taken out first.
        engine.RemoveSubsystem(&navigation);
        engine.RemoveSubsystem(&input);
    }
    std::string Focused() const { return ui.focused() ? ui.focused()->gameObject().name() : "(none)"; }
    // Press and release each get a frame of their own, so the navigation sees a complete press and
    // the next tap counts as a new one.
    void Tap(const char* button) {
        input.SetGamepadButton(button, true);
        Frame();
        input.SetGamepadButton(button, false);
        Frame();
    }
};

TEST_F(PadNavigationTest, TheFocusShowsOnlyWhileAPadIsUsedAndStartsOnTheFirstFocus) {
    Frame();
    EXPECT_FALSE(ui.showFocus) << "a keyboard run starts without a mark";
    EXPECT_EQ(Focused(), "(none)");
    input.SetGamepadAxis("leftx", 0.2f);
    Frame();
    EXPECT_FALSE(ui.showFocus) << "a stick resting off centre is not a player picking up the pad";
    // "b" neither moves the focus nor presses a button here, so landing on Top2 comes from the
    // starting rule alone.
    Tap("b");
    EXPECT_TRUE(ui.showFocus);
    EXPECT_EQ(Focused(), "Top2");
    UiDrawList list;
    ui.BuildDrawList(list);
    const std::size_t withMark = list.commands.size();
    // A key press means the player is back at the keyboard, which hides the mark.
    input.SetKey("w", true);
    Frame();
    EXPECT_FALSE(ui.showFocus);
    list.Clear();
    ui.BuildDrawList(list);
    EXPECT_EQ(list.commands.size() + 5, withMark) << "the mark is a glow and four sides";
}

TEST_F(PadNavigationTest, TheDPadAndTheStickMoveTheFocusToTheNearestWidgetThatWay) {
    struct Case {
        const char* what;
        const char* from;
        const char* button; // a D-pad button, or a stick direction as "stick+x" ...
        const char* to;
    };
    const Case cases[] = {
        {"right", "Top2", "dpright", "Top3"},
        {"left", "Top2", "dpleft", "Top1"},
        {"down keeps the column", "Top2", "dpdown", "Low2"},
        {"nothing further right", "Top3", "dpright", "Top3"},
        {"up from the low row", "Low1", "dpup", "Top1"},
        {"the stick to the left", "Low3", "stick-x", "Low2"},
        {"the stick down", "Top1", "stick+y", "Low1"},
    };
    for (const Case& c : cases) {
        // Sets the start directly, so a row does not depend on where the previous one ended.
        ui.SetFocus(canvas->FindDescendant(c.from)->GetComponent<Selectable>());
        const std::string button = c.button;
        if (button.starts_with("stick")) {
            // Character 5 is the sign and character 6 the axis: "stick-x" pushes "leftx" to -0.9.
            // A positive "lefty" points down.
            const float v = button[5] == '+' ? 0.9f : -0.9f;
            const char* axis = button[6] == 'x' ? "leftx" : "lefty";
            input.SetGamepadAxis(axis, v);
            Frame();
            // The stick needs a frame at rest, or the next push could pass for the same one still
            // being held.
            input.SetGamepadAxis(axis, 0.0f);
            Frame();
        } else {
            Tap(c.button);
        }
        EXPECT_EQ(Focused(), c.to) << c.what;
    }
}

TEST_F(PadNavigationTest, HoldingADirectionRepeatsAfterADelay) {
    Tap("a");
    // The tap served to wake the pad; whatever it pressed is of no interest here.
    calls.clear();
    ui.SetFocus(canvas->FindDescendant("Top1")->GetComponent<Selectable>());
    input.SetGamepadButton("dpright", true);
    Frame();
    EXPECT_EQ(Focused(), "Top2");
    for (int i = 0; i < 20; ++i) {
        Frame(); // a third of a second: still under the delay
    }
    EXPECT_EQ(Focused(), "Top2");
    // Together with the frames before, the button has now been held for about half a second, which
    // is past the delay. Top3 ends the row, so a further repeat could not change the result.
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(Focused(), "Top3");
}

TEST_F(PadNavigationTest, APressesTheFocusedButtonAsATapWould) {
    // This one tap both gives the focus its start on Top2 and moves it down to Low2.
    Tap("dpdown");
    calls.clear();
    Tap("a");
    // The order matters to listeners: down and up come before the click, and the button's own
    // OnClick is last.
    EXPECT_EQ(calls, (std::vector<std::string>{"Low2.down", "Low2.up", "Low2.click", "OnClick Low2"}));
}

TEST_F(PadNavigationTest, WhileAScreenHoldsTheFocusNeitherTheDPadNorAActs) {
    Tap("dpdown");
    ui.holdFocus = true;
    calls.clear();
    Tap("dpright");
    Tap("a");
    EXPECT_EQ(Focused(), "Low2");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(ui.showFocus) << "the mark stays on the waiting widget";
    ui.holdFocus = false;
    // Moving from Low2 to Low3, one step, also shows that the tap made during the hold was dropped
    // and not saved up.
    Tap("dpright");
    EXPECT_EQ(Focused(), "Low3");
}

TEST_F(PadNavigationTest, APanelOpenedOverTheScreenTakesTheFocusAndGivesItBackWhenClosed) {
    Tap("dpleft");
    EXPECT_EQ(Focused(), "Top1");
    GameObject& panel = Widget(*canvas, "Panel", {0, 0, 1280, 720});
    // Being a raycast target is what makes the image cover the grid beneath it; Close is the
    // panel's child and so lies on top.
    panel.AddComponent<Image>().raycastTarget = true;
    AddButton(panel, "Close", {1000, 600, 100, 60});
    Frame();
    EXPECT_EQ(Focused(), "Close") << "what the backdrop covers cannot hold the focus";
    Tap("dpup");
    EXPECT_EQ(Focused(), "Close") << "nor be reached";
    // A page laid out beside the screen lies outside the backdrop, yet is no more on the screen.
    AddButton(*canvas, "NextPage", {1400, 600, 100, 60});
    Tap("dpright");
    EXPECT_EQ(Focused(), "Close") << "a widget off the screen took the focus";
    panel.SetActive(false);
    Frame();
    // Closing the panel brings back the screen's first focus, not Top1, which held it before the
    // panel opened.
    EXPECT_EQ(Focused(), "Top2");
}

TEST_F(PadNavigationTest, OnASliderLeftAndRightMoveItsValueByATenth) {
    GameObject& track = Widget(*canvas, "Volume", {400, 500, 300, 40});
    auto& slider = track.AddComponent<Slider>();
    slider.SetValueFromCode(0.5f);
    // Wakes the pad first, so that the starting rule does not replace the focus set on the next
    // line.
    Tap("x");
    ui.SetFocus(&slider);
    Tap("dpright");
    EXPECT_FLOAT_EQ(slider.value(), 0.6f);
    Tap("dpleft");
    Tap("dpleft");
    // One step right from 0.5 gives 0.6, and two steps left give 0.4.
    EXPECT_FLOAT_EQ(slider.value(), 0.4f);
    Tap("dpup");
    // The slider starts at x 400, y 500, right below Low2, which makes that button the nearest one
    // upwards.
    EXPECT_EQ(Focused(), "Low2") << "up and down still move the focus";
}

} // namespace s30::test
