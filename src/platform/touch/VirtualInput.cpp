/*
 * Touch routes each finger to the stick, the pad or neither when it lands, and later events reach
 * the controls by finger id. Nothing a reader sees changes until BeginFrame copies the controls,
 * the overrides and the button states into the published values. The axis and button getters read
 * only those.
 */
#include "platform/touch/VirtualInput.h"

#include <cmath>

namespace s30 {

// The axes exist from the start, so they can be listed and overridden before the first frame.
VirtualInput::VirtualInput() {
    for (std::string_view name :
         {kJoystickHorizontal, kJoystickVertical, kTouchpadHorizontal, kTouchpadVertical}) {
        axes.emplace(std::string(name), 0.0f);
    }
    AddButton(std::string(kToggleCamera));
}

void VirtualInput::SetStickZone(const glm::vec2& min, const glm::vec2& max) {
    zoneSet = true;
    zoneMin = min;
    zoneMax = max;
}

void VirtualInput::SetDisplayDensity(float dotsPerInch, float screenHeightDots) {
    // The negated checks also catch NaN.
    if (!(dotsPerInch >= 50.0f && dotsPerInch <= 2000.0f) || !(screenHeightDots > 0.0f)) {
        pixelsPerMm = kReferencePixelsPerMm;
        return;
    }
    // For example, 1080 dots at 400 dpi are 68.58 mm, which on a canvas 720 high gives about 10.5
    // pixels per mm. The canvas height is read here and not again, so set the canvas size before
    // the density.
    const float heightMm = screenHeightDots / dotsPerInch * 25.4f;
    pixelsPerMm = canvas.y / heightMm;
}

void VirtualInput::Touch(int64_t id, TouchPhase phase, float x, float y) {
    // A NaN would otherwise stay in the pad's last point and spoil the movements measured from it.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    const glm::vec2 position(x, y);
    switch (phase) {
    case TouchPhase::Down: {
        // The earlier touch is lifted where it was last seen, which frees its control for the new
        // press.
        if (fingers.count(id)) {
            Lift(id, fingers[id].current);
        }
        Finger finger{position, position, Control::None};
        // A test that was never set counts as false: without a widget test, no touch is over a
        // widget.
        const bool overWidget = widgetTest && widgetTest(x, y);
        if (!overWidget || (lookThroughTest && lookThroughTest(x, y))) {
            const bool inZone = zoneSet ? x >= zoneMin.x && x <= zoneMax.x && y >= zoneMin.y && y <= zoneMax.y
                                        : x < canvas.x * 0.5f;
            if (inZone) {
                // A second finger in the stick zone gets no control while the stick is held; it
                // does not fall through to the pad.
                finger.control = stick.Press(id, position) ? Control::Stick : Control::None;
            } else {
                finger.control = pad.Press(id, position) ? Control::Pad : Control::None;
            }
        }
        // Stored even without a control, so a finger that was refused on landing stays refused
        // until it lifts.
        fingers[id] = finger;
        break;
    }
    case TouchPhase::Move: {
        auto it = fingers.find(id);
        if (it == fingers.end()) {
            return;
        }
        it->second.current = position;
        // Both are told without checking the finger's control, as each ignores a finger it does
        // not hold.
        stick.Drag(id, position);
        pad.Drag(id, position);
        break;
    }
    case TouchPhase::Up:
    case TouchPhase::Cancel:
        if (fingers.count(id)) {
            Lift(id, position);
        }
        break;
    }
}

// The drag has to come before the release, as the pad ignores a finger it no longer holds. The
// stick needs no last drag: it reads zero once released.
void VirtualInput::Lift(int64_t id, const glm::vec2& position) {
    // The last stretch of movement still counts before the finger goes.
    pad.Drag(id, position);
    stick.Release(id);
    pad.Release(id);
    fingers.erase(id);
}

void VirtualInput::BeginFrame() {
    pad.BeginFrame();
    const glm::vec2 stickAxes = stick.Axes();
    // Converts canvas pixels to the reference density. At half that density, a 10 mm swipe covers
    // about 55 canvas pixels and is doubled to about 111, the same as on the reference screen.
    const glm::vec2 look = pad.frameMovement() * (kReferencePixelsPerMm / pixelsPerMm);
    axes[std::string(kJoystickHorizontal)] = stickAxes.x;
    axes[std::string(kJoystickVertical)] = stickAxes.y;
    axes[std::string(kTouchpadHorizontal)] = look.x;
    axes[std::string(kTouchpadVertical)] = look.y;
    // Applied after the live values so that they win; once an override is cleared, the next frame
    // shows the live value again.
    for (const auto& [name, value] : overrides) {
        axes[name] = value;
    }
    for (auto& [name, button] : buttons) {
        // A tap that began and ended since the last frame has `held` off but the latch on, so it
        // reads down and held for this one frame. Clearing the latch makes the next frame read
        // neither.
        button.downThisFrame = button.pressedSinceFrame;
        button.heldThisFrame = button.held || button.pressedSinceFrame;
        button.pressedSinceFrame = false;
    }
}

float VirtualInput::GetAxis(std::string_view name) const {
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second;
}

bool VirtualInput::GetButton(std::string_view name) const {
    auto it = buttons.find(name);
    return it != buttons.end() && it->second.heldThisFrame;
}

bool VirtualInput::GetButtonDown(std::string_view name) const {
    auto it = buttons.find(name);
    return it != buttons.end() && it->second.downThisFrame;
}

bool VirtualInput::HasAxis(std::string_view name) const {
    return axes.find(name) != axes.end();
}

bool VirtualInput::HasButton(std::string_view name) const {
    return buttons.find(name) != buttons.end();
}

std::vector<std::string> VirtualInput::AxisNames() const {
    std::vector<std::string> names;
    for (const auto& entry : axes) {
        names.push_back(entry.first);
    }
    return names;
}

std::vector<std::string> VirtualInput::ButtonNames() const {
    std::vector<std::string> names;
    for (const auto& entry : buttons) {
        names.push_back(entry.first);
    }
    return names;
}

bool VirtualInput::SetAxisOverride(std::string_view name, float value) {
    // Refusing unknown names keeps BeginFrame from adding new axes through the overrides.
    if (!HasAxis(name) || !std::isfinite(value)) {
        return false;
    }
    overrides[std::string(name)] = value;
    return true;
}

void VirtualInput::ClearAxisOverride(std::string_view name) {
    auto it = overrides.find(name);
    if (it != overrides.end()) {
        overrides.erase(it);
    }
}

bool VirtualInput::SetButton(std::string_view name, bool down) {
    auto it = buttons.find(name);
    if (it == buttons.end()) {
        return false;
    }
    Button& button = it->second;
    // Only a change from up to down sets the latch, so repeated calls with `down` while held do
    // not count as new presses.
    if (down && !button.held) {
        button.pressedSinceFrame = true;
    }
    button.held = down;
    return true;
}

void VirtualInput::AddButton(std::string name) {
    // An existing button of this name keeps its state, as emplace does not overwrite.
    buttons.emplace(std::move(name), Button{});
}

} // namespace s30
