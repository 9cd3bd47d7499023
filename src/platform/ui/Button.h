#pragma once
// A push button. A tap (pointer down and up over the button) calls, in this order: every handler
// in onClickEvent (the click sound binds here), then target->OnClick(button's object). onPointerDown
// and onPointerUp fire for every pointer that goes down on the button or leaves it (hold buttons);
// a finger that slides off the button releases it without a click, unless the button drags the view
// (a fire button: the finger keeps it held wherever it goes until it lifts, and the joystick kit's
// look touchpad follows the same finger).
//
// A non-interactable button is skipped by hit testing and drawn greyed (its object's graphics tinted
// by disabledColour).
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/ui/Selectable.h"

namespace s30 {

class Button final : public Selectable {
public:
    using Handler = std::function<void()>;
    std::vector<Handler> onClickEvent;
    std::vector<Handler> onPointerDown;
    std::vector<Handler> onPointerUp;

    // Held until the finger lifts, and looked through by the look touchpad.
    bool dragsTheView = false;

    glm::vec4 pressedColour{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColour{0.78f, 0.78f, 0.78f, 0.5f};

    // A whole tap, as a finger gives it: pointer down, pointer up inside, click.
    void Press();
    // The click alone: click events, then target->OnClick.
    void Click();
    // Number of pointers holding the button down.
    int heldPointers() const { return held; }
    // The tint its graphics are drawn with: disabled, pressed or none.
    glm::vec4 Tint() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool inside) override;
    bool ReleasesLeavingPointer() const override { return !dragsTheView; }

    std::unique_ptr<Component> Clone() const override;

private:
    int held = 0;
};

} // namespace s30
