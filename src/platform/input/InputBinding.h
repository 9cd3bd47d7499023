#pragma once
// The default mapping of named axes and buttons to devices, one constexpr table. A named axis sums
// its sources (keys give -1/+1, sticks their position, mouse axes the frame's motion times the
// scale, virtual axes the joystick kit's value); a named button is held while any source is.
// The thumbsticks' look is not an axis here: it is a rate (InputState::PadLookRate).
// InputState starts from this table; the game may replace the keys and buttons of its actions.
#include <array>
#include <span>
#include <string_view>

namespace s30 {

enum class InputSource {
    Key,           // code: key name; scale: the axis value while held
    MouseButton,   // code: "left", "right", "middle"
    MouseAxis,     // code: "x", "y", "wheel"; scale per pixel (y: upward motion is positive)
    GamepadButton, // code: SDL game-controller button name ("a", "start", "leftshoulder" ...)
    GamepadAxis,   // code: "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"
    VirtualAxis,   // code: a joystick-kit axis ("JSHor" ...)
    VirtualButton, // code: a joystick-kit button
};

struct InputBinding {
    std::string_view name;
    InputSource source;
    std::string_view code;
    float scale = 1.0f;
};

// Sticks and triggers beyond this magnitude count as a button press.
inline constexpr float kGamepadPressThreshold = 0.5f;

inline constexpr std::array kDefaultBindings = {
    InputBinding{"Horizontal", InputSource::Key, "a", -1.0f},
    InputBinding{"Horizontal", InputSource::Key, "d", 1.0f},
    InputBinding{"Horizontal", InputSource::Key, "left", -1.0f},
    InputBinding{"Horizontal", InputSource::Key, "right", 1.0f},
    InputBinding{"Horizontal", InputSource::GamepadAxis, "leftx", 1.0f},
    InputBinding{"Horizontal", InputSource::VirtualAxis, "JSHor", 1.0f},
    InputBinding{"Vertical", InputSource::Key, "s", -1.0f},
    InputBinding{"Vertical", InputSource::Key, "w", 1.0f},
    InputBinding{"Vertical", InputSource::Key, "down", -1.0f},
    InputBinding{"Vertical", InputSource::Key, "up", 1.0f},
    InputBinding{"Vertical", InputSource::GamepadAxis, "lefty", -1.0f},
    InputBinding{"Vertical", InputSource::VirtualAxis, "JSVer", 1.0f},
    InputBinding{"Mouse X", InputSource::MouseAxis, "x", 0.1f},
    InputBinding{"Mouse Y", InputSource::MouseAxis, "y", 0.1f},
    InputBinding{"Mouse ScrollWheel", InputSource::MouseAxis, "wheel", 0.1f},
    InputBinding{"Fire1", InputSource::MouseButton, "left"},
    InputBinding{"Fire1", InputSource::GamepadAxis, "righttrigger"},
    InputBinding{"Fire2", InputSource::MouseButton, "right"},
    InputBinding{"Fire2", InputSource::GamepadAxis, "lefttrigger"},
    InputBinding{"Jump", InputSource::Key, "space"},
    InputBinding{"Jump", InputSource::GamepadButton, "a"},
    InputBinding{"Crouch", InputSource::Key, "c"},
    InputBinding{"Crouch", InputSource::Key, "left ctrl"},
    InputBinding{"Crouch", InputSource::GamepadButton, "b"},
    InputBinding{"Sprint", InputSource::Key, "left shift"},
    InputBinding{"Sprint", InputSource::Key, "right shift"},
    InputBinding{"Sprint", InputSource::GamepadButton, "leftstick"},
    InputBinding{"Reload", InputSource::Key, "r"},
    InputBinding{"Reload", InputSource::GamepadButton, "x"},
    InputBinding{"NextWeapon", InputSource::Key, "q"},
    InputBinding{"NextWeapon", InputSource::Key, "e"},
    InputBinding{"NextWeapon", InputSource::GamepadButton, "y"},
    InputBinding{"Grenade", InputSource::Key, "g"},
    InputBinding{"Grenade", InputSource::GamepadButton, "rightshoulder"},
    InputBinding{"ToggleCamera", InputSource::Key, "v"},
    InputBinding{"ToggleCamera", InputSource::GamepadButton, "back"},
    InputBinding{"ToggleCamera", InputSource::VirtualButton, "Toggle Camera"},
    InputBinding{"Submit", InputSource::Key, "return"},
    InputBinding{"Submit", InputSource::GamepadButton, "a"},
    InputBinding{"Cancel", InputSource::Key, "escape"},
    InputBinding{"Cancel", InputSource::GamepadButton, "start"},
    // Leaving a panel: Escape, or a pad's B or Start.
    InputBinding{"Back", InputSource::Key, "escape"},
    InputBinding{"Back", InputSource::GamepadButton, "b"},
    InputBinding{"Back", InputSource::GamepadButton, "start"},
};

} // namespace s30
