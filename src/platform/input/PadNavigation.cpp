#include "platform/input/PadNavigation.h"

#include <cmath>

#include "platform/input/InputBinding.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFocus.h"
#include "platform/ui/UiSystem.h"

namespace s30 {

namespace {

// The direction held on the D-pad, else on the left stick past halfway (its larger axis wins).
glm::vec2 HeldDirection(const InputState& input) {
    if (input.GetGamepadButton("dpup")) {
        return {0.0f, -1.0f};
    }
    if (input.GetGamepadButton("dpdown")) {
        return {0.0f, 1.0f};
    }
    if (input.GetGamepadButton("dpleft")) {
        return {-1.0f, 0.0f};
    }
    if (input.GetGamepadButton("dpright")) {
        return {1.0f, 0.0f};
    }
    const glm::vec2 stick = input.Stick("left");
    if (std::max(std::abs(stick.x), std::abs(stick.y)) < kGamepadPressThreshold) {
        return glm::vec2(0.0f);
    }
    if (std::abs(stick.x) >= std::abs(stick.y)) {
        return {stick.x > 0.0f ? 1.0f : -1.0f, 0.0f};
    }
    return {0.0f, stick.y > 0.0f ? 1.0f : -1.0f};
}

} // namespace

PadNavigation::PadNavigation(Engine& e, const InputState& in, UiSystem& u)
    : EngineSubsystem(FrameSlot::Ui), engine(e), input(in), ui(u) {}

glm::vec2 PadNavigation::Step(float seconds) {
    const glm::vec2 now = HeldDirection(input);
    if (now != heldDirection) {
        heldDirection = now;
        untilRepeat = kRepeatDelay;
        return now;
    }
    if (now == glm::vec2(0.0f)) {
        return now;
    }
    untilRepeat -= seconds;
    if (untilRepeat > 0.0f) {
        return glm::vec2(0.0f);
    }
    untilRepeat += kRepeatInterval;
    return now;
}

void PadNavigation::PollEvents(double unscaledDelta) {
    const glm::vec2 step = Step(static_cast<float>(unscaledDelta));
    // A press is the held state's rising edge, seen here whichever slot of the frame set it (a
    // windowed run's console sets it after this slot, and the frame's pressed flags end first).
    const bool aHeld = input.GetGamepadButton("a");
    const bool aPressed = aHeld && !aWasHeld;
    aWasHeld = aHeld;
    ui.showFocus = input.lastDevice() == InputDevice::Gamepad;
    if (!ui.showFocus) {
        return;
    }
    Selectable* focus = ui.focused();
    if (!focus || !CanHoldFocus(engine, *focus)) {
        focus = FirstFocus(FocusCandidates(engine));
        ui.SetFocus(focus);
    }
    if (!focus || ui.holdFocus) {
        return;
    }
    if (step != glm::vec2(0.0f)) {
        auto* slider = dynamic_cast<Slider*>(focus);
        if (slider && step.y == 0.0f) {
            slider->SetValueFromUser(slider->value() + step.x * (slider->maxValue - slider->minValue) * 0.1f);
        } else if (Selectable* next = NextFocus(FocusCandidates(engine), *focus, step)) {
            ui.SetFocus(next);
            focus = next;
        }
    }
    if (aPressed) {
        if (auto* button = dynamic_cast<Button*>(focus)) {
            button->Press();
        }
    }
}

} // namespace s30
