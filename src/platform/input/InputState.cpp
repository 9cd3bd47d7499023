/*
 * Collects device events as they arrive and answers queries from the collected state. Each
 * button-like device keeps a Held, whose names now down outlive the frame while its pressed and
 * released names last until EndFrame. Named axes and buttons walk the binding table and put each
 * matching row through the Source functions, which read those sets, the summed mouse motion or the
 * axis maps. Queries must come before EndFrame, which also saves the pad axes for the next frame's
 * comparison.
 */
#include "platform/input/InputState.h"

#include <algorithm>
#include <cmath>

#include "platform/input/KeyNames.h"
#include "platform/input/PadNames.h"
#include "platform/input/StickShape.h"

namespace s30 {

namespace {

// Turns NaN and infinity into 0. A clamp would not stop a NaN, and a single one added to the
// frame's motion would spoil the sum until EndFrame.
float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

// A stick or trigger pushed this far counts as the player picking up the pad; rest wobble does not.
constexpr float kPadUseThreshold = 1.0f / 3.0f;

bool IsStickAxis(std::string_view axis) {
    return axis == "leftx" || axis == "lefty" || axis == "rightx" || axis == "righty";
}

} // namespace

void InputState::Held::Set(std::string_view name, bool down) {
    // Repeats stop here and give no new press. Past this point the name is known to be absent
    // (going down) or present (going up), so the erase below has a valid iterator.
    if (down == Down(name)) {
        return;
    }
    if (down) {
        now.emplace(name);
        pressed.emplace(name);
    } else {
        now.erase(now.find(name));
        released.emplace(name);
    }
}

InputState::InputState(Platform platform)
    : EngineSubsystem(FrameSlot::Input), runningPlatform(platform),
      usedLast(platform == Platform::Phone ? InputDevice::Touch : InputDevice::Keyboard),
      table(kDefaultBindings.begin(), kDefaultBindings.end()) {}

void InputState::SetKey(std::string_view name, bool down) {
    if (IsKeyName(name)) {
        keys.Set(name, down);
        if (down) {
            Used(InputDevice::Keyboard);
        }
    }
}

void InputState::SetMouseButton(std::string_view button, bool down) {
    mouseButtons.Set(button, down);
    if (down && !isPhone()) {
        Used(InputDevice::Mouse);
    }
}

void InputState::MoveMouse(glm::vec2 position, glm::vec2 delta) {
    mouse = {Finite(position.x), Finite(position.y)};
    const glm::vec2 d(Finite(delta.x), Finite(delta.y));
    // The events of one frame add up, while the position keeps only the latest: deltas of 3 and 4
    // read as 7.
    motion += d;
    if ((d.x != 0.0f || d.y != 0.0f) && !isPhone()) {
        Used(InputDevice::Mouse);
    }
}

void InputState::ScrollMouse(float amount) {
    scroll += Finite(amount);
    if (Finite(amount) != 0.0f && !isPhone()) {
        Used(InputDevice::Mouse);
    }
}

void InputState::TouchDown(long long id, glm::vec2 position) {
    Used(InputDevice::Touch);
    Touch& t = fingers[id];
    t = {id, position, position, true, false};
    // An id that ended earlier in this frame and comes down again must leave the ended list, or
    // EndFrame would erase the new touch.
    endedFingers.erase(std::remove(endedFingers.begin(), endedFingers.end(), id), endedFingers.end());
}

void InputState::TouchMove(long long id, glm::vec2 position) {
    auto it = fingers.find(id);
    if (it != fingers.end() && !it->second.ended) {
        it->second.position = position;
    }
}

// Marks the touch ended but leaves it in the map, so the rest of the frame can still see it;
// EndFrame erases it. A second up for the same id does nothing.
void InputState::TouchUp(long long id, glm::vec2 position) {
    auto it = fingers.find(id);
    if (it == fingers.end() || it->second.ended) {
        return;
    }
    it->second.position = position;
    it->second.ended = true;
    endedFingers.push_back(id);
}

void InputState::SetGamepadButton(std::string_view button, bool down) {
    if (!IsPadButtonName(button)) {
        return;
    }
    padButtons.Set(button, down);
    if (down) {
        Used(InputDevice::Gamepad);
    }
}

void InputState::SetGamepadAxis(std::string_view axis, float value) {
    if (!IsPadAxisName(axis)) {
        return;
    }
    const float v = std::clamp(Finite(value), IsPadTrigger(axis) ? 0.0f : -1.0f, 1.0f);
    if (std::abs(v) > kPadUseThreshold) {
        Used(InputDevice::Gamepad);
    }
    auto it = padAxes.find(axis);
    if (it == padAxes.end()) {
        padAxes.emplace(std::string(axis), v);
    } else {
        it->second = v;
    }
}

void InputState::SetVirtualAxis(std::string_view name, float value) {
    auto it = virtualAxes.find(name);
    if (it == virtualAxes.end()) {
        virtualAxes.emplace(std::string(name), Finite(value));
    } else {
        it->second = Finite(value);
    }
}

void InputState::SetVirtualButton(std::string_view name, bool down) {
    virtualButtons.Set(name, down);
}

// Goes through Held::Set so that what is let go also reads as released until EndFrame.
// padAxesBefore is left alone, so a trigger held past the threshold reads as released too.
void InputState::ReleaseAll() {
    for (Held* h : {&keys, &mouseButtons, &padButtons, &virtualButtons}) {
        // A copy, because Set erases from the set being walked.
        const auto names = h->now;
        for (const auto& n : names) {
            h->Set(n, false);
        }
    }
    for (auto& [name, v] : padAxes) {
        v = 0.0f;
    }
    for (auto& [id, t] : fingers) {
        if (!t.ended) {
            t.ended = true;
            endedFingers.push_back(id);
        }
    }
}

bool InputState::GetKey(std::string_view name) const {
    return keys.Down(name);
}
bool InputState::GetKeyDown(std::string_view name) const {
    return keys.Pressed(name);
}
bool InputState::GetKeyUp(std::string_view name) const {
    return keys.Released(name);
}
bool InputState::GetMouseButton(std::string_view button) const {
    return mouseButtons.Down(button);
}
bool InputState::GetMouseButtonDown(std::string_view button) const {
    return mouseButtons.Pressed(button);
}
bool InputState::GetGamepadButton(std::string_view button) const {
    return padButtons.Down(button);
}
bool InputState::GetGamepadButtonDown(std::string_view button) const {
    return padButtons.Pressed(button);
}

float InputState::PadAxis(std::string_view axis) const {
    auto it = padAxes.find(axis);
    return it == padAxes.end() ? 0.0f : it->second;
}

// Both axes are read together, since a radial dead zone works on the stick's distance from its
// centre. Any side but "left" reads the right stick.
glm::vec2 InputState::Stick(std::string_view side) const {
    const bool left = side == "left";
    const glm::vec2 raw(PadAxis(left ? "leftx" : "rightx"), PadAxis(left ? "lefty" : "righty"));
    return RadialDeadZone(raw, padTuning.deadZone);
}

// The dead zone comes first, then the curve, then the speed. At the default 120 degrees per
// second, a curved y of -0.5 comes out as 60 upward.
glm::vec2 InputState::PadLookRate() const {
    const glm::vec2 bent = ResponseCurve(Stick("right"), padTuning.lookCurve);
    const float speed = Finite(padTuning.lookDegreesPerSecond);
    // The stick's y grows downward; pushing it up looks up.
    return {bent.x * speed, -bent.y * speed};
}

// When several names went down in one frame, the set's sorted order decides and not the time: "a"
// wins over "w". Pad buttons come before triggers, whose press is worked out from the axis, left
// first.
std::string_view InputState::FirstPressed(InputSource source) const {
    switch (source) {
    case InputSource::Key:
        return keys.pressed.empty() ? std::string_view() : std::string_view(*keys.pressed.begin());
    case InputSource::MouseButton:
        return mouseButtons.pressed.empty() ? std::string_view()
                                            : std::string_view(*mouseButtons.pressed.begin());
    case InputSource::GamepadButton:
        if (!padButtons.pressed.empty()) {
            return *padButtons.pressed.begin();
        }
        for (std::string_view trigger : {"lefttrigger", "righttrigger"}) {
            const InputBinding probe{"", InputSource::GamepadAxis, trigger};
            if (SourcePressed(probe)) {
                return trigger;
            }
        }
        return {};
    default:
        return {};
    }
}

void InputState::Rumble(float strength, float seconds) {
    // Counted even when no handler is set. The handler is given at most 2 seconds, so a request
    // for 5 arrives as 2.
    ++rumbles;
    if (rumbleHandler) {
        rumbleHandler(std::clamp(Finite(strength), 0.0f, 1.0f), std::clamp(Finite(seconds), 0.0f, 2.0f));
    }
}

float InputState::GetVirtualAxis(std::string_view name) const {
    auto it = virtualAxes.find(name);
    return it == virtualAxes.end() ? 0.0f : it->second;
}

bool InputState::GetVirtualButton(std::string_view name) const {
    return virtualButtons.Down(name);
}

// Gives one binding's share of an axis, scale included. With the left stick's y at -1 (up), the
// default "lefty" row's scale of -1 makes it +1 on Vertical.
float InputState::SourceValue(const InputBinding& b) const {
    switch (b.source) {
    case InputSource::Key:
        return keys.Down(b.code) ? b.scale : 0.0f;
    case InputSource::MouseButton:
        return mouseButtons.Down(b.code) ? b.scale : 0.0f;
    case InputSource::MouseAxis:
        // Screen y grows downward; moving the mouse up looks up.
        if (b.code == "x") {
            return motion.x * b.scale;
        }
        if (b.code == "y") {
            return -motion.y * b.scale;
        }
        return scroll * b.scale;
    case InputSource::GamepadButton:
        return padButtons.Down(b.code) ? b.scale : 0.0f;
    case InputSource::GamepadAxis: {
        if (IsStickAxis(b.code)) {
            const glm::vec2 stick = Stick(b.code.starts_with("left") ? "left" : "right");
            return (b.code.ends_with('x') ? stick.x : stick.y) * b.scale;
        }
        return PadAxis(b.code) * b.scale;
    }
    case InputSource::VirtualAxis:
        return GetVirtualAxis(b.code) * b.scale;
    case InputSource::VirtualButton:
        return virtualButtons.Down(b.code) ? b.scale : 0.0f;
    }
    return 0.0f;
}

bool InputState::SourceHeld(const InputBinding& b) const {
    switch (b.source) {
    case InputSource::Key:
        return keys.Down(b.code);
    case InputSource::MouseButton:
        return mouseButtons.Down(b.code);
    case InputSource::GamepadButton:
        return padButtons.Down(b.code);
    case InputSource::VirtualButton:
        return virtualButtons.Down(b.code);
    default:
        // Axis sources count by size after scaling, in either direction: mouse motion of 6 at a
        // scale of 0.1 gives 0.6 and is held, 4 gives 0.4 and is not.
        return std::abs(SourceValue(b)) > kGamepadPressThreshold;
    }
}

bool InputState::SourcePressed(const InputBinding& b) const {
    switch (b.source) {
    case InputSource::Key:
        return keys.Pressed(b.code);
    case InputSource::MouseButton:
        return mouseButtons.Pressed(b.code);
    case InputSource::GamepadButton:
        return padButtons.Pressed(b.code);
    case InputSource::VirtualButton:
        return virtualButtons.Pressed(b.code);
    case InputSource::GamepadAxis: {
        // An axis has no press event, so its position now is compared with the one saved by the
        // last EndFrame: a trigger going from 0.3 to 0.7 reads as pressed. An axis missing from
        // the saved map counts as at rest.
        auto before = padAxesBefore.find(b.code);
        const float was = before == padAxesBefore.end() ? 0.0f : std::abs(before->second);
        return SourceHeld(b) && was <= kGamepadPressThreshold;
    }
    default:
        // Mouse and virtual axes can be held but give no press or release.
        return false;
    }
}

bool InputState::SourceReleased(const InputBinding& b) const {
    switch (b.source) {
    case InputSource::Key:
        return keys.Released(b.code);
    case InputSource::MouseButton:
        return mouseButtons.Released(b.code);
    case InputSource::GamepadButton:
        return padButtons.Released(b.code);
    case InputSource::VirtualButton:
        return virtualButtons.Released(b.code);
    case InputSource::GamepadAxis: {
        auto before = padAxesBefore.find(b.code);
        const float was = before == padAxesBefore.end() ? 0.0f : std::abs(before->second);
        // The mirror of the press test: 0.7 at the last EndFrame and 0.3 now is a release. Exactly
        // 0.5 counts as not held in both tests.
        return !SourceHeld(b) && was > kGamepadPressThreshold;
    }
    default:
        return false;
    }
}

float InputState::GetAxis(std::string_view name) const {
    float sum = 0.0f;
    bool pointerAxis = false;
    for (const InputBinding& b : table) {
        if (b.name == name) {
            sum += SourceValue(b);
            pointerAxis = pointerAxis || b.source == InputSource::MouseAxis;
        }
    }
    // Mouse motion is not bounded; keys, sticks and joysticks together stay within one unit.
    return pointerAxis ? sum : std::clamp(sum, -1.0f, 1.0f);
}

bool InputState::GetButton(std::string_view name) const {
    return std::any_of(table.begin(), table.end(),
                       [&](const InputBinding& b) { return b.name == name && SourceHeld(b); });
}

// One source is enough, even while another already holds the button: pulling the right trigger
// with the left mouse button down presses Fire1 again.
bool InputState::GetButtonDown(std::string_view name) const {
    return std::any_of(table.begin(), table.end(),
                       [&](const InputBinding& b) { return b.name == name && SourcePressed(b); });
}

// Any one source let go is enough here too: releasing "left ctrl" with "c" still down reads as
// Crouch released, while GetButton stays true.
bool InputState::GetButtonUp(std::string_view name) const {
    return std::any_of(table.begin(), table.end(),
                       [&](const InputBinding& b) { return b.name == name && SourceReleased(b); });
}

bool InputState::HasBinding(std::string_view name) const {
    return std::any_of(table.begin(), table.end(), [&](const InputBinding& b) { return b.name == name; });
}

void InputState::EndFrame() {
    for (Held* h : {&keys, &mouseButtons, &padButtons, &virtualButtons}) {
        h->pressed.clear();
        h->released.clear();
    }
    motion = glm::vec2(0.0f);
    scroll = 0.0f;
    // Becomes the position that the next frame's trigger presses and releases are measured
    // against.
    padAxesBefore = padAxes;
    for (long long id : endedFingers) {
        fingers.erase(id);
    }
    endedFingers.clear();
    for (auto& [id, t] : fingers) {
        t.began = false;
    }
}

} // namespace s30
