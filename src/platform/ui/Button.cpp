#include "platform/ui/Button.h"

#include "platform/engine/GameObject.h"

namespace s30 {

namespace {

// Handlers may add or remove handlers; run the ones bound when the event fired.
void RunAll(std::vector<Button::Handler> handlers) {
    for (const auto& h : handlers) {
        if (h) {
            h();
        }
    }
}

} // namespace

void Button::Press() {
    const PointerEvent tap{PointerEvent::kMouse, {0.0f, 0.0f}};
    OnPointerDown(tap);
    OnPointerUp(tap, true);
}

void Button::Click() {
    RunAll(onClickEvent);
    if (target) {
        target->OnClick(gameObject());
    }
}

glm::vec4 Button::Tint() const {
    if (!IsInteractable()) {
        return disabledColour;
    }
    return held > 0 ? pressedColour : glm::vec4(1.0f);
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    ++held;
    RunAll(onPointerDown);
}

void Button::OnPointerUp(const PointerEvent& /*event*/, bool inside) {
    // A release without a press on this button (a stray console `pointer up`) is no tap.
    const bool wasHeld = held > 0;
    if (wasHeld) {
        --held;
    }
    RunAll(onPointerUp);
    if (inside && wasHeld && IsInteractable()) {
        Click();
    }
}

std::unique_ptr<Component> Button::Clone() const {
    auto copy = std::make_unique<Button>(*this);
    copy->held = 0;
    return copy;
}

} // namespace s30
