#pragma once
// A pad drives the screens: while a pad is the device in use the UI's focus shows, the D-pad or the
// left stick moves it (held, it repeats), A presses the focused button and, on a slider, left and
// right move the value by a tenth of its range. B and Start are the screens' own back key (the
// "Back" button of the input state), which the screens read themselves. While a screen holds the
// focus (UiSystem::holdFocus, a rebinding slot waiting for its button) the focus stays put.
//
// The focus goes to the screen's first focus when it has none or when what it was on can no longer
// be reached (a panel opened over it, or it was switched off). Runs in the UI slot, after the UI
// system has delivered the frame's pointers; held frames (a full-screen ad) included, so a pad can
// close an ad.
#include <glm/glm.hpp>

#include "platform/engine/EngineSubsystem.h"

namespace s30 {

class Engine;
class InputState;
class UiSystem;

class PadNavigation : public EngineSubsystem {
public:
    static constexpr float kRepeatDelay = 0.4f;     // seconds a direction is held before it repeats
    static constexpr float kRepeatInterval = 0.12f; // seconds between repeats

    PadNavigation(Engine& engine, const InputState& input, UiSystem& ui);

    void PollEvents(double unscaledDelta) override;

private:
    // The direction asked for this frame (a unit step, x right, y down), or zero.
    glm::vec2 Step(float seconds);
    Engine& engine;
    const InputState& input;
    UiSystem& ui;
    glm::vec2 heldDirection{0.0f};
    float untilRepeat = 0.0f;
    bool aWasHeld = false;
};

} // namespace s30
