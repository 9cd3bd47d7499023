// Console commands over the input state: keyboard keys by name, the mouse buttons as mouse_left,
// mouse_right and mouse_middle, and mouse motion.
#include <cmath>

#include "app/AppContext.h"
#include "app/console/Console.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"
#include "platform/input/KeyNames.h"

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
        InputState* input = c.engine.Get<InputState>();
        if (!input) {
            throw ConsoleError{"this run has no input state"};
        }
        if (!button.empty()) {
            input->SetMouseButton(button, direction == "down");
        } else {
            input->SetKey(name, direction == "down");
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
}

} // namespace s30
