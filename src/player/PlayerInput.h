#pragma once
// The named inputs the game's own first-person controller reads: axes and buttons of the input kit
// ("Horizontal", "Jump", "Fire2" ...), with the joystick kit's buttons of the same names added, so
// the on-screen buttons of a phone (and the console's `vbutton`) give the same inputs as the keys.
// Without an input service every axis reads 0 and every button is up.
#include <string_view>

namespace s30 {

class Engine;

struct PlayerInput {
    // The raw axis value, -1 to 1.
    static float Axis(const Engine& engine, std::string_view name);
    static bool Held(const Engine& engine, std::string_view name);
    // Pressed this frame.
    static bool Pressed(const Engine& engine, std::string_view name);
};

} // namespace s30
