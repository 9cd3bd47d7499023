// Console commands over the input state: keyboard keys by name, the mouse buttons as mouse_left,
// mouse_right and mouse_middle, mouse motion, and a virtual pad by SDL's game-controller names,
// which reaches the input state by the calls a real pad's events make.
#include "app/AppContext.h"
#include "app/console/Console.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"
#include "platform/input/KeyNames.h"
#include "platform/input/PadNames.h"

#include <cmath>
#include <string>

namespace s30 {

namespace {

// The input state's name of a mouse button given as mouse_left, mouse_right or mouse_middle.
std::string_view MouseButton(std::string_view name) {
    for (std::string_view button : {"left", "right", "middle"}) {
        if (name.size() == button.size() + 6 && name.substr(0, 6) == "mouse_" && name.substr(6) == button) {
            return button;
        }
    }
    return {};
}

std::string Joined(const auto& names) {
    std::string out;
    for (std::string_view n : names) {
        out += out.empty() ? "" : ", ";
        out += n;
    }
    return out;
}

InputState& Input(AppContext& c) {
    InputState* input = c.engine.Get<InputState>();
    if (!input) {
        throw ConsoleError{"this run has no input state"};
    }
    return *input;
}

void PadCommand(AppContext& c, const CommandArgs& a) {
    constexpr const char* kUsage = "usage: pad BUTTON down|up, or pad axis NAME V (V from -1 to 1)";
    if (a.size() == 3 && a[0] == "axis") {
        if (!IsPadAxisName(a[1])) {
            throw ConsoleError{"unknown axis '" + a[1] + "' (axes: " + Joined(kPadAxisNames) + ")"};
        }
        const float value = a.Float(2);
        if (!std::isfinite(value) || value < -1.0f || value > 1.0f) {
            throw ConsoleError{"axis value '" + a[2] + "' is not a number from -1 to 1"};
        }
        if (IsPadTrigger(a[1]) && value < 0.0f) {
            throw ConsoleError{"a trigger goes from 0 to 1, not '" + a[2] + "'"};
        }
        Input(c).SetGamepadAxis(a[1], value);
        return;
    }
    if (a.size() != 2) {
        throw ConsoleError{kUsage};
    }
    if (!IsPadButtonName(a[0])) {
        throw ConsoleError{"unknown pad button '" + a[0] + "' (buttons: " + Joined(kPadButtonNames) + ")"};
    }
    if (a[1] != "down" && a[1] != "up") {
        throw ConsoleError{kUsage};
    }
    Input(c).SetGamepadButton(a[0], a[1] == "down");
}

} // namespace

void RegisterInputCommands(AppContext& c) {
    c.console.Register("key", "key NAME down|up", [&c](const CommandArgs& a) {
        // Key names may hold a space ("left shift"): the last word is the direction.
        if (a.size() < 2) {
            throw ConsoleError{"usage: key NAME down|up"};
        }
        const std::string& direction = a[a.size() - 1];
        std::string name = a[0];
        for (std::size_t i = 1; i + 1 < a.size(); ++i) {
            name += " " + a[i];
        }
        if (direction != "down" && direction != "up") {
            throw ConsoleError{"usage: key NAME down|up"};
        }
        const std::string_view button = MouseButton(name);
        if (button.empty() && !IsKeyName(name)) {
            throw ConsoleError{"unknown key '" + name + "'"};
        }
        InputState& input = Input(c);
        if (!button.empty()) {
            input.SetMouseButton(button, direction == "down");
        } else {
            input.SetKey(name, direction == "down");
        }
    });
    c.console.Register("mouse", "mouse DX DY", [&c](const CommandArgs& a) {
        a.Expect(2, 2, "mouse DX DY");
        const glm::vec2 delta{a.Float(0), a.Float(1)};
        if (!std::isfinite(delta.x) || !std::isfinite(delta.y)) {
            throw ConsoleError{"the motion must be finite numbers"};
        }
        InputState* input = c.engine.Get<InputState>();
        if (!input) {
            throw ConsoleError{"this run has no input state"};
        }
        // As a window reports it: the pointer moves by the motion, which lasts until the frame ends.
        input->MoveMouse(input->mousePosition() + delta, delta);
    });
    c.console.Register("pad", "pad BUTTON down|up | pad axis NAME V",
                       [&c](const CommandArgs& a) { PadCommand(c, a); });
}

} // namespace s30
