// Sliders: a drag or a user's change reports to the receiver, a value set from code does not.
#include "platform/ui/Slider.h"
#include "UiTestScene.h"

namespace s30::test {

class SliderTest : public UiTestScene {
protected:
    // Load fills these pointers for each test. The objects they point to belong to the scene, so
    // nothing here deletes them.
    Slider* slider = nullptr;
    RectTransform* handle = nullptr;
    void SetUp() override {
        Load([&](GameObject& c) {
            GameObject& o = Widget(c, "Sensitivity", {100, 300, 400, 40});
            slider = &o.AddComponent<Slider>();
            // The slider spans x 100 to 500 on the canvas, so x = 300 is the fraction 0.5 and the
            // value 0.1 + 0.5 * 0.8 = 0.5.
            slider->minValue = 0.1f;
            slider->maxValue = 0.9f;
            slider->target = &receiver;
            handle = Widget(o, "Handle", {0, 0, 20, 40}).GetComponent<RectTransform>();
            slider->handleRect = handle;
        });
    }
};

TEST_F(SliderTest, SettingFromCodeClampsAndReportsNothing) {
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {-3.0f, 0.1f}, {7.0f, 0.9f}};
    for (auto [in, out] : cases) {
        slider->SetValueFromCode(in);
        // The streamed input names the failing case, since the three cases share one slider.
        EXPECT_FLOAT_EQ(slider->value(), out) << in;
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(SliderTest, DraggingAFingerAlongItSetsTheValueAndReportsEachChange) {
    ui.DispatchPointer(PointerPhase::Down, {0, {300, 320}}); // the middle
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.5f);
    // x stays at 300, so the value should stay 0.5 and this move should add no report.
    ui.DispatchPointer(PointerPhase::Move, {0, {300, 500}}); // off the slider vertically: still dragging
    ui.DispatchPointer(PointerPhase::Move, {0, {900, 500}}); // beyond the right end
    EXPECT_FLOAT_EQ(slider->value(), 0.9f);
    ui.DispatchPointer(PointerPhase::Up, {0, {900, 500}});
    // Four pointer events give two reports, one for each value reached: 0.5 and then 0.9. The
    // release adds none.
    EXPECT_EQ(calls, (std::vector<std::string>{"OnClick Sensitivity", "OnClick Sensitivity"}));
}

TEST_F(SliderTest, AUsersChangeReportsEvenWhenTheValueStaysTheSame) {
    slider->SetValueFromCode(0.5f);
    // The value is already 0.5 from the line above, so the single entry can only come from this
    // call.
    slider->SetValueFromUser(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnClick Sensitivity"}));
}

TEST_F(SliderTest, ASliderOfNoWidthOrAnEmptyRangeKeepsASafeValue) {
    slider->SetValueFromCode(0.3f);
    // Without a width there is no length to divide the finger's offset by, so the press must leave
    // 0.3 as it was.
    slider->gameObject().GetComponent<RectTransform>()->sizeDelta.x = 0.0f;
    ui.DispatchPointer(PointerPhase::Down, {0, {100, 320}});
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    // With both ends at 0.4 the value has one place to go, and the normalized value must be 0 and
    // not the result of 0 / 0.
    slider->minValue = slider->maxValue = 0.4f;
    slider->SetValueFromCode(1.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.0f);
}

} // namespace s30::test
