// Routing of pointers and touches to widgets: which widget a point reaches, taps, holds, several
// fingers, and fingers sliding off hold buttons.
#include "UiTestScene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiHitTest.h"

namespace s30::test {

using Calls = std::vector<std::string>;

// Two overlapping buttons on one canvas. Under covers x 100 to 300 and y 100 to 200; Over, added
// later, covers x 150 to 350 and y 120 to 220. So (200, 150) lies on both and (120, 110) on Under
// alone. Events are logged in calls in the order they happen.
class HitTestTest : public UiTestScene {
protected:
    Button* under = nullptr;
    Button* over = nullptr;
    void SetUp() override {
        Load([&](GameObject& c) {
            under = &AddButton(c, "Under", {100, 100, 200, 100});
            over = &AddButton(c, "Over", {150, 120, 200, 100});
        });
    }
    // Turns a miss into "(none)", so a failed comparison prints a name and a null result is never
    // dereferenced.
    std::string HitName(glm::vec2 p) {
        Selectable* s = HitTest(engine, p);
        return s ? s->gameObject().name() : "(none)";
    }
};

TEST_F(HitTestTest, TheLaterSiblingIsOnTopAndInactiveOrNonInteractableWidgetsArePassedOver) {
    struct Case {
        const char* what;
        bool overActive;
        bool overInteractable;
        const char* expected;
    };
    const Case cases[] = {
        {"both usable", true, true, "Over"},
        {"top one switched off", false, true, "Under"},
        {"top one not interactable", true, false, "Under"},
    };
    for (const Case& c : cases) {
        // Both switches are set in every case, so no case depends on the one before it.
        over->gameObject().SetActive(c.overActive);
        over->interactable = c.overInteractable;
        EXPECT_EQ(HitName({200, 150}), c.expected) << c.what;
    }
    EXPECT_EQ(HitName({120, 110}), "Under");
    EXPECT_EQ(HitName({10, 10}), "(none)");
}

TEST_F(HitTestTest, ARaycastTargetImageBlocksWidgetsUnderItButALabelOfAButtonForwardsToIt) {
    GameObject& label = Widget(over->gameObject(), "Label", {0, 0, 50, 50});
    // The label sits at Over's top-left corner and covers (160, 130). It is not a widget that can
    // be pressed, so the hit goes up to the button it belongs to.
    label.AddComponent<Image>().raycastTarget = true;
    EXPECT_EQ(HitName({160, 130}), "Over");

    GameObject& cover = Widget(*canvas, "Cover", {0, 0, 1280, 720});
    auto& image = cover.AddComponent<Image>();
    EXPECT_EQ(HitName({160, 130}), "Over") << "an image is not a raycast target by default";
    // The cover is the last sibling and fills the canvas. As a raycast target with no button above
    // it in the tree, it stops the search, and the result is nothing rather than Over.
    image.raycastTarget = true;
    EXPECT_EQ(HitName({160, 130}), "(none)");
    // The group takes the image out of hit testing although raycastTarget is still true.
    cover.AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(HitName({160, 130}), "Over");
}

TEST_F(HitTestTest, ACanvasGroupSwitchingInputOffMakesItsButtonsNonInteractable) {
    // The button's own flag stays true. IsInteractable also takes the group into account, and hit
    // testing then passes on to Under.
    over->gameObject().AddComponent<CanvasGroup>().interactable = false;
    EXPECT_FALSE(over->IsInteractable());
    EXPECT_EQ(HitName({200, 150}), "Under");
}

TEST_F(HitTestTest, ATapGivesDownUpThenClickEventsThenOnClick) {
    ui.DispatchPointer(PointerPhase::Down, {0, {200, 150}});
    // The finger lifts 10 px away but still inside Over, which is enough for a click.
    ui.DispatchPointer(PointerPhase::Up, {0, {210, 160}});
    EXPECT_EQ(calls, (Calls{"Over.down", "Over.up", "Over.click", "OnClick Over"}));
}

TEST_F(HitTestTest, PressOnADisabledButtonFromCodeGivesNoClick) {
    over->interactable = false;
    // Press from code skips hit testing, so it does reach a disabled button. Down and up are still
    // sent as a pair; only the click is held back.
    over->Press();
    EXPECT_EQ(calls, (Calls{"Over.down", "Over.up"}));
}

TEST_F(HitTestTest, ADownAndUpQueuedInOneFrameIsATapAndTheButtonIsHeldThroughThatFrame) {
    // Starts at -1 so that a callback that never ran cannot be mistaken for a count of zero.
    int heldSeen = -1;
    over->onPointerDown.push_back([&] { heldSeen = over->heldPointers(); });
    ui.QueuePointer(PointerPhase::Down, {0, {200, 150}});
    ui.QueuePointer(PointerPhase::Up, {0, {200, 150}});
    // Only the Down is delivered in this frame and the Up waits for the next one. Code that polls
    // the button once a frame therefore sees it held at least once.
    Frame();
    EXPECT_EQ(calls, (Calls{"Over.down"}));
    EXPECT_EQ(heldSeen, 1);
    Frame();
    EXPECT_EQ(calls, (Calls{"Over.down", "Over.up", "Over.click", "OnClick Over"}));
}

TEST_F(HitTestTest, TwoFingersHoldTwoButtonsAtOnceAndReleaseThemSeparately) {
    GameObject& fire = AddButton(*canvas, "Fire", {900, 400, 100, 100}).gameObject();
    ui.DispatchPointer(PointerPhase::Down, {1, {950, 450}});
    ui.DispatchPointer(PointerPhase::Down, {2, {120, 110}});
    // Each pointer id has its own captured widget, so the events of finger 1 cannot release what
    // finger 2 holds.
    EXPECT_EQ(ui.Captured(1)->gameObject().name(), "Fire");
    EXPECT_EQ(ui.Captured(2)->gameObject().name(), "Under");
    ui.DispatchPointer(PointerPhase::Up, {1, {950, 450}});
    EXPECT_EQ(fire.GetComponent<Button>()->heldPointers(), 0);
    EXPECT_EQ(under->heldPointers(), 1);
    ui.DispatchPointer(PointerPhase::Up, {2, {120, 110}});
    EXPECT_EQ(calls, (Calls{"Fire.down", "Under.down", "Fire.up", "Fire.click", "OnClick Fire", "Under.up",
                            "Under.click", "OnClick Under"}));
}

TEST_F(HitTestTest, AFingerSlidingOffAHoldButtonReleasesItWithoutAClick) {
    ui.DispatchPointer(PointerPhase::Down, {3, {200, 150}});
    // Still inside Over, which reaches to (350, 220), so nothing is logged yet. The next move
    // leaves it and sends the up at once.
    ui.DispatchPointer(PointerPhase::Move, {3, {300, 200}});
    ui.DispatchPointer(PointerPhase::Move, {3, {600, 600}});
    // The capture ended when the finger slid off, so this Up adds neither a second up nor a click.
    ui.DispatchPointer(PointerPhase::Up, {3, {600, 600}});
    EXPECT_EQ(calls, (Calls{"Over.down", "Over.up"}));
    EXPECT_EQ(ui.Captured(3), nullptr);
}

TEST_F(HitTestTest, AButtonThatDragsTheViewStaysHeldWhereverTheFingerGoesUntilItLifts) {
    // With this flag, leaving the button's area no longer releases it; the capture lasts until the
    // finger lifts. Lifting outside still gives no click.
    over->dragsTheView = true;
    ui.DispatchPointer(PointerPhase::Down, {3, {200, 150}});
    ui.DispatchPointer(PointerPhase::Move, {3, {600, 600}});
    EXPECT_EQ(calls, (Calls{"Over.down"}));
    EXPECT_EQ(over->heldPointers(), 1);
    ui.DispatchPointer(PointerPhase::Up, {3, {600, 600}});
    EXPECT_EQ(calls, (Calls{"Over.down", "Over.up"})) << "released where it lifts, without a click";
    EXPECT_EQ(over->heldPointers(), 0);
}

TEST_F(HitTestTest, SwitchingAHeldButtonOffReleasesIt) {
    ui.DispatchPointer(PointerPhase::Down, {4, {200, 150}});
    // The up is sent from within SetActive, without waiting for a pointer event or a frame.
    // Otherwise a button hidden while pressed would stay held.
    over->gameObject().SetActive(false);
    EXPECT_EQ(calls, (Calls{"Over.down", "Over.up"}));
    EXPECT_EQ(over->heldPointers(), 0);
    // The finger lifts later over a button that has let go of it already, and nothing more may be
    // logged.
    ui.DispatchPointer(PointerPhase::Up, {4, {200, 150}});
    EXPECT_EQ(calls.size(), 2u);
}

} // namespace s30::test
